// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page on a screen narrower than the window, a phone upright: the whole window shows, scaled
// to the screen's width, and nothing scrolls sideways. On a wide screen it keeps its size.
// Usage: node narrow_screen_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const { waitFor, withPage } = require('./browser');
const { recordProgram } = require('./page_state');

const pageFolder = process.argv[2];

// The window's frame and the part of the page the screen shows, both in the page's pixels, and
// the page's width, which is wider than what shows when it can scroll sideways.
function layout(page) {
  return page.evaluate(() => {
    const frame = window.programState.windows[0].frame;
    const canvas = document.querySelector('canvas').getBoundingClientRect();
    return {
      windowRight: canvas.left + frame.x + frame.width,
      windowBottom: canvas.top + frame.y + frame.height,
      shownWidth: visualViewport.width,
      shownHeight: visualViewport.height,
      pageWidth: document.documentElement.scrollWidth,
      scale: visualViewport.scale,
    };
  });
}

async function shown(url, page, size) {
  await recordProgram(page);
  await page.setViewport({ ...size, isMobile: true, hasTouch: true });
  await page.goto(url + 'bruchtrainer.html');
  await waitFor('the window', () => page.evaluate(() => window.programState !== undefined), 60);
  let now;
  await waitFor('the window settled in the page', async () => {
    now = await layout(page);
    return now.windowRight <= now.shownWidth || now.scale === 1;
  }, 10).catch(() => {});
  return now;
}

async function main() {
  await withPage(pageFolder, async (page, url) => {
    const phone = await shown(url, page, { width: 360, height: 640 });
    assert.ok(phone.windowRight <= phone.shownWidth, `the window inside the screen: ${JSON.stringify(phone)}`);
    assert.ok(phone.windowBottom <= phone.shownHeight, `the window inside the screen: ${JSON.stringify(phone)}`);
    assert.ok(phone.pageWidth <= phone.shownWidth, `no sideways scrolling: ${JSON.stringify(phone)}`);
    assert.ok(phone.scale < 1 && phone.scale >= 0.8, `scaled to the screen's width: ${JSON.stringify(phone)}`);
  });
  await withPage(pageFolder, async (page, url) => {
    const tablet = await shown(url, page, { width: 1024, height: 768 });
    assert.equal(tablet.scale, 1, `a wide screen shows the window at its size: ${JSON.stringify(tablet)}`);
  });
}

main().then(() => console.log('The window fits narrow screens.'), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
