// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page on a phone upright, narrower than the form: the page scales the form down to the
// screen's width, so the page itself is not zoomed out and nothing scrolls sideways, and the
// learner may still pinch to zoom in. Taps reach the smaller controls, and typing into a field
// does not zoom the page.
// Usage: node narrow_screen_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const { withPage } = require('./browser');
const { Learner, fields, puppeteerDriver, waitFor } = require('./learner');

const pageFolder = process.argv[2];

async function main() {
  await withPage(pageFolder, async (page, url) => {
    await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const learner = new Learner(puppeteerDriver(page, 'Chromium'), { hand: 'touch' });
    await learner.open(url);

    let place;
    await waitFor('the form as wide as the screen', async () => {
      place = await page.$eval('#Form1', (form) => {
        const { x, y, width, height } = form.getBoundingClientRect();
        return { x, y, width, height };
      });
      return Math.abs(place.x) <= 1 && Math.abs(place.x + place.width - 360) <= 1;
    }, 10).catch((error) => { throw new Error(`${error.message}: ${JSON.stringify(place)}`); });
    assert.ok(place.y >= 0 && place.y + place.height <= 640, `the form within the screen: ${JSON.stringify(place)}`);
    const shown = () => page.evaluate(() => ({
      zoom: visualViewport.scale,
      width: document.documentElement.scrollWidth,
      viewport: document.querySelector('meta[name=viewport]').content,
    }));
    const before = await shown();
    assert.equal(before.zoom, 1, 'the page is not zoomed out');
    assert.ok(before.width <= 360, `no sideways scrolling: ${before.width}`);
    assert.doesNotMatch(before.viewport, /user-scalable\s*=\s*(0|no)|maximum-scale/, 'pinching zooms');

    const exercise = await learner.newExercise(() => learner.press('Start'));
    await learner.fill(fields.numerator, String(exercise.solution));
    await learner.waitForText(fields.numerator, String(exercise.solution));
    assert.equal((await shown()).zoom, 1, 'the page zoomed into the field');
  });
}

main().then(() => console.log('The form fits a phone\'s screen.'), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
