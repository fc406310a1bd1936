// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page on a phone upright, narrower than the window: the program scales its window down to the
// screen's width, so the page itself is not zoomed out and nothing scrolls sideways, and the
// learner may still pinch to zoom in. Taps reach the smaller controls.
// Usage: node narrow_screen_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const { waitFor, withPage } = require('./browser');
const { recordProgram, fieldText } = require('./page_state');
const { controlMiddle, windowPlace } = require('./window_place');

const pageFolder = process.argv[2];

async function main() {
  await withPage(pageFolder, async (page, url) => {
    await recordProgram(page);
    await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.goto(url + 'bruchtrainer.html');
    await waitFor('the window', () => page.evaluate(() => window.programState !== undefined), 60);

    let place;
    await waitFor('the window as wide as the screen', async () => {
      place = await windowPlace(page);
      return Math.abs(place.x + place.width - 360) <= 1;
    }, 10).catch((error) => { throw new Error(`${error.message}: ${JSON.stringify(place)}`); });
    assert.ok(place.x >= 0 && place.y >= 0 && place.y + place.height <= 640, `the window within the screen: ${JSON.stringify(place)}`);
    const shown = await page.evaluate(() => ({
      zoom: visualViewport.scale,
      width: document.documentElement.scrollWidth,
      viewport: document.querySelector('meta[name=viewport]').content,
    }));
    assert.equal(shown.zoom, 1, 'the page is not zoomed out');
    assert.ok(shown.width <= 360, `no sideways scrolling: ${shown.width}`);
    assert.doesNotMatch(shown.viewport, /user-scalable\s*=\s*(0|no)|maximum-scale/, 'pinching zooms');

    const start = await controlMiddle(page, 'Start');
    await page.touchscreen.tap(start.x, start.y);
    await waitFor('an exercise after a tap on "Start"', async () => /\d/.test(await fieldText(page, 'Ganze Zahl') ?? ''), 10);
  });
}

main().then(() => console.log('The window fits a phone\'s screen.'), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
