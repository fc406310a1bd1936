// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The window as the browser platform draws it into the page, read from the page's pixels. What
// the program tells the page of its controls and news is read with page_state.js.
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');

// With a mouse, the page shows the window at its designed size at the top-left of the page,
// without a frame (on touch screens it is scaled: window_place.js). Places below are within it.
const client = { left: 0, top: 0, width: 428, height: 282 };
const controls = {
  start: { left: 344, top: 64, width: 75, height: 25 },
  check: { left: 344, top: 96, width: 75, height: 25 },
  quit: { left: 344, top: 208, width: 75, height: 25 },
  numerator: { left: 200, top: 80, width: 121, height: 21 },
  denominator: { left: 200, top: 112, width: 121, height: 21 },
  verdict: { left: 208, top: 160, width: 121, height: 21 },
};

// The middle of a control, in page coordinates.
function middleOf(control) {
  return { x: client.left + control.left + control.width / 2, y: client.top + control.top + control.height / 2 };
}

// The page as RGB pixels, decoded by ImageMagick.
async function pixels(page) {
  return decode(await page.screenshot({ type: 'png' }));
}

function decode(png) {
  const raw = spawnSync('convert', ['png:-', '-depth', '8', 'rgb:-'], { input: png, maxBuffer: 1 << 26 });
  assert.equal(raw.status, 0, String(raw.stderr));
  // The size, from the PNG's header.
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20), rgb: raw.stdout };
}

function rgbAt(image, x, y) {
  const at = (y * image.width + x) * 3;
  return [image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]];
}

// How many pixels of a control (in the client area) are clearly red.
function redPixels(image, control) {
  return redPixelsWithin(image, { ...control, left: client.left + control.left, top: client.top + control.top });
}

// How many pixels of a rectangle of the image are clearly red.
function redPixelsWithin(image, rectangle) {
  let count = 0;
  for (let y = Math.round(rectangle.top); y < rectangle.top + rectangle.height; y++) {
    for (let x = Math.round(rectangle.left); x < rectangle.left + rectangle.width; x++) {
      const [r, g, b] = rgbAt(image, x, y);
      if (r > 200 && g < 80 && b < 80) count++;
    }
  }
  return count;
}

module.exports = { client, controls, middleOf, pixels, decode, rgbAt, redPixels, redPixelsWithin };
