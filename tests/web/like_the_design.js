// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The window as the page draws it, compared with its design (tests/window/data/window.png, the
// window at its designed size) at whatever size the page draws it: its shapes must be the
// design's, and where it is drawn larger than designed it must be as sharp as the design, drawn
// at that size rather than the design's pixels stretched.
'use strict';

const { spawnSync } = require('node:child_process');
const path = require('node:path');

const design = path.join(__dirname, '../window/data/window.png');

// An image read by ImageMagick, resized to width x height by averaging when both are given.
function readImage(input, width, height) {
  const resize = width ? ['-filter', 'Box', '-resize', `${width}x${height}!`] : [];
  const raw = spawnSync('convert', [typeof input === 'string' ? input : 'png:-', ...resize, '-depth', '8', 'rgb:-'],
    { input: typeof input === 'string' ? undefined : input, maxBuffer: 1 << 28 });
  if (raw.status !== 0) throw new Error(String(raw.stderr));
  const size = width ? { width, height } : sizeOf(input);
  return { ...size, rgb: raw.stdout };
}

// The size of a PNG, from its header, or of a picture file.
function sizeOf(input) {
  if (typeof input !== 'string') return { width: input.readUInt32BE(16), height: input.readUInt32BE(20) };
  const [width, height] = String(spawnSync('identify', ['-format', '%w %h', input]).stdout).split(' ').map(Number);
  return { width, height };
}

// The sum over the image of the squared steps in brightness between neighbouring pixels. A sharp
// edge is one step; the same edge stretched over n pixels is n steps each n times smaller, which
// add up to an n-th: stretching a drawing by n divides its sum by about n, while drawing it n
// times larger multiplies its sum by n (its edges are n times longer).
function edgeEnergy(image) {
  const brightness = (index) => image.rgb[index] * 0.3 + image.rgb[index + 1] * 0.59 + image.rgb[index + 2] * 0.11;
  let sum = 0;
  for (let y = 0; y + 1 < image.height; y++) {
    for (let x = 0; x + 1 < image.width; x++) {
      const at = (y * image.width + x) * 3;
      const here = brightness(at);
      sum += (brightness(at + 3) - here) ** 2 + (brightness(at + image.width * 3) - here) ** 2;
    }
  }
  return sum;
}

// Compares the window's picture (a PNG cut from the page at the window's place, in device
// pixels) with the design. Returns { differing, sharpness, magnified }: the share of the design's
// pixels that the picture, averaged down to the design's size, has more than a fifth of the full
// range off in a colour, and, where the picture is magnified (it has more pixels than the design),
// its sharpness: its edge energy over the design's times the magnification, about 1 for a window
// drawn at its size and about 1/n for the design stretched n times.
function compareWithDesign(png) {
  const expected = readImage(design);
  const picture = sizeOf(png);
  const shrunk = readImage(png, expected.width, expected.height);
  let differing = 0;
  for (let at = 0; at < expected.rgb.length; at += 3) {
    const off = Math.max(...[0, 1, 2].map((channel) => Math.abs(shrunk.rgb[at + channel] - expected.rgb[at + channel])));
    if (off > 51) differing++;
  }
  const magnified = picture.width / expected.width;
  const sharpness = edgeEnergy(readImage(png)) / (edgeEnergy(expected) * magnified);
  return { differing: differing / (expected.width * expected.height), sharpness, magnified };
}

module.exports = { compareWithDesign };
