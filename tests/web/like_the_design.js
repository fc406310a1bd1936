// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The form as the page shows it, compared with its design (tests/window/data/window.png, the
// window at its designed size) control by control, at the places the form (window/tform1.ui)
// gives them, at whatever size the page shows it. The page's controls are the browser's own, so
// their pixels are not the design's; what must be the design's is what each control shows: a
// framed control where the design has one and none where it has none, the same ground inside,
// and text (or the fraction bars) as much and at the same place. A missing text, a missing
// control or one drawn where the design has none fails. Where the page shows the form larger than
// designed, it must be as sharp as drawn at that size, not the design's pixels stretched.
'use strict';

const { spawnSync } = require('node:child_process');
const path = require('node:path');

const source = path.join(__dirname, '../..');
const design = path.join(source, 'tests/window/data/window.png');

// The form's size and its elements, in the form's order (later ones lie above): { name, kind,
// x, y, width, height }, read by the build's own form reader.
function readForm() {
  const script = `
import json, sys
sys.path.insert(0, sys.argv[1])
from form_description import read_form
form = read_form(sys.argv[2])
print(json.dumps({"width": form.width, "height": form.height, "elements": [
    {"name": c.name, "kind": c.kind.form_class, "x": c.geometry.x, "y": c.geometry.y,
     "width": c.geometry.width, "height": c.geometry.height} for c in form.controls]}))`;
  const read = spawnSync('/usr/bin/python3', ['-B', '-c', script, path.join(source, 'build-tools'), path.join(source, 'window/tform1.ui')],
    { encoding: 'utf8' });
  if (read.status !== 0) throw new Error(read.stderr);
  return JSON.parse(read.stdout);
}

const form = readForm();

// An image read by ImageMagick (a file or PNG data), resized to width x height by averaging
// when both are given: { width, height, rgb }.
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

const brightness = (image, at) => image.rgb[at] * 0.3 + image.rgb[at + 1] * 0.59 + image.rgb[at + 2] * 0.11;

// The sum over the image of the squared steps in brightness between neighbouring pixels. A sharp
// edge is one step; the same edge stretched over n pixels is n steps each n times smaller, which
// add up to an n-th: stretching a drawing by n leaves its sum about as it was, while drawing it
// n times larger multiplies its sum by n (its edges are n times longer).
function edgeEnergy(image) {
  let sum = 0;
  for (let y = 0; y + 1 < image.height; y++) {
    for (let x = 0; x + 1 < image.width; x++) {
      const at = (y * image.width + x) * 3;
      const here = brightness(image, at);
      sum += (brightness(image, at + 3) - here) ** 2 + (brightness(image, at + image.width * 3) - here) ** 2;
    }
  }
  return sum;
}

// Where each element's frame would lie: for each side, cuts across its edge line, each from two
// pixels outside to two inside (a frame averaged down from a scaled picture spreads over them).
// And its inside: the pixels that neither its frame (a control's outer three pixels; a label has
// none) nor a later element (with a pixel around, where its edge spreads) covers.
const framed = (element) => element.kind !== 'QLabel';
const within = (x, y) => x >= 0 && y >= 0 && x < form.width && y < form.height;
const regions = form.elements.map((element, index) => {
  const above = form.elements.slice(index + 1);
  const right = element.x + element.width - 1;
  const bottom = element.y + element.height - 1;
  const across = (x, y, dx, dy) => [-2, -1, 0, 1, 2].map((step) => [x + step * dx, y + step * dy]).filter(([px, py]) => within(px, py));
  const sides = !framed(element) ? [] : [
    Array.from({ length: element.width - 6 }, (_, i) => across(element.x + 3 + i, element.y, 0, 1)),
    Array.from({ length: element.width - 6 }, (_, i) => across(element.x + 3 + i, bottom, 0, -1)),
    Array.from({ length: element.height - 6 }, (_, i) => across(element.x, element.y + 3 + i, 1, 0)),
    Array.from({ length: element.height - 6 }, (_, i) => across(right, element.y + 3 + i, -1, 0)),
  ];
  const inside = [];
  for (let y = element.y; y <= Math.min(bottom, form.height - 1); y++) {
    for (let x = element.x; x <= Math.min(right, form.width - 1); x++) {
      if (above.some((other) => x >= other.x - 1 && x <= other.x + other.width && y >= other.y - 1 && y <= other.y + other.height)) continue;
      const fromEdge = Math.min(x - element.x, y - element.y, right - x, bottom - y);
      if (!framed(element) || fromEdge >= 3) inside.push([x, y]);
    }
  }
  return { element, sides, inside };
});

const ground = [240, 240, 240]; // clBtnFace, the form's ground

// What an element shows in an image of the form at its designed size: whether it has a frame
// (along three of its four sides or more, the cuts across its edge mostly stand off the form's
// ground), the typical colour inside it, and its ink (the pixels inside that stand off that
// colour: text, bars) with their count and bounds.
function shown(image, { sides, inside }) {
  const at = ([x, y]) => (y * image.width + x) * 3;
  const offGround = (pixel) => Math.max(...[0, 1, 2].map((c) => Math.abs(image.rgb[at(pixel) + c] - ground[c])));
  const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];
  const framedSides = sides.filter((cuts) => median(cuts.map((cut) => Math.max(...cut.map(offGround)))) > 20);
  const colour = [0, 1, 2].map((c) => median(inside.map((pixel) => image.rgb[at(pixel) + c])));
  const middle = colour[0] * 0.3 + colour[1] * 0.59 + colour[2] * 0.11;
  const ink = inside.filter((pixel) => Math.abs(brightness(image, at(pixel)) - middle) > 32);
  const xs = ink.map(([x]) => x);
  const ys = ink.map(([, y]) => y);
  return {
    frame: framedSides.length >= 3,
    colour,
    ink: ink.length,
    bounds: ink.length && { left: Math.min(...xs), right: Math.max(...xs), top: Math.min(...ys), bottom: Math.max(...ys) },
  };
}

// How much ink may differ in amount (a factor) and place (design pixels): the browser's text
// and the design's are drawn by different renderers from the same face.
const inkFactor = 2.5;
const inkShift = 4;

// What differs between an element in the design and in the picture, in words; empty if nothing.
function differences(name, expected, seen) {
  const found = [];
  if (expected.frame !== seen.frame) found.push(expected.frame ? 'its frame is missing' : 'it has a frame where the design has none');
  if (expected.colour.some((level, c) => Math.abs(level - seen.colour[c]) > 40)) {
    found.push(`its inside is rgb(${seen.colour}), not rgb(${expected.colour})`);
  }
  if (expected.ink === 0 && seen.ink > 4) found.push(`it shows ${seen.ink} pixels of ink where the design shows none`);
  if (expected.ink > 0 && (seen.ink * inkFactor < expected.ink || seen.ink > expected.ink * inkFactor)) {
    found.push(`its text has ${seen.ink} pixels of ink, the design's ${expected.ink}`);
  } else if (expected.ink > 0 && ['left', 'right', 'top', 'bottom'].some((side) => Math.abs(expected.bounds[side] - seen.bounds[side]) > inkShift)) {
    found.push(`its text lies at ${JSON.stringify(seen.bounds)}, the design's at ${JSON.stringify(expected.bounds)}`);
  }
  return found.map((difference) => `${name}: ${difference}`);
}

const designed = readImage(design);
const designShown = regions.map((region) => shown(designed, region));

// Compares the form's picture (a PNG cut from the page at the form's place, in device pixels)
// with the design, or with an earlier picture of the form if given (a PNG of any size, for a
// form that shows more than the design does). Returns { differences, sharpness, magnified }:
// what differs, control by control, in words, with the picture averaged down to the design's
// size; how many device pixels the picture has per designed pixel; and its sharpness: its edge
// energy over that of the same picture averaged down to the design's size, over the
// magnification: about 1 or more for a form drawn at its size, about 1/n for the design's pixels
// stretched n times.
function compareWithDesign(png, earlier) {
  const expected = earlier ? regions.map((region) => shown(readImage(earlier, form.width, form.height), region)) : designShown;
  const picture = sizeOf(png);
  const shrunk = readImage(png, form.width, form.height);
  const found = regions.flatMap((region, index) =>
    differences(region.element.name, expected[index], shown(shrunk, region)));
  const magnified = picture.width / form.width;
  const sharpness = edgeEnergy(readImage(png)) / (edgeEnergy(shrunk) * magnified);
  return { differences: found, sharpness, magnified };
}

module.exports = { compareWithDesign, form };
