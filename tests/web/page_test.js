// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page as a learner meets it: served from a folder on 127.0.0.1, opened in headless Chromium,
// played with the mouse and the keyboard, judged from what the page shows.
// Usage: node page_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { waitFor, withPage } = require('./browser');
const { client, controls, pixels, rgbAt, redPixels } = require('./drawn_window');

const pageFolder = process.argv[2];
const reference = path.join(__dirname, '../window/data/window.png');

const viewport = { width: 800, height: 600 };

function encode(image) {
  return spawnSync('convert', ['-size', `${image.width}x${image.height}`, '-depth', '8', 'rgb:-', 'png:-'],
    { input: image.rgb, maxBuffer: 1 << 26 }).stdout;
}

// The client area, cut from the page, as ImageMagick compares it with the window's reference: the
// pixels that differ by more than two levels in 255. (The browser composes the window through
// WebGL, which rounds a few edge pixels of the letters by one level.)
function differingFromReference(image) {
  const cut = Buffer.alloc(client.width * client.height * 3);
  for (let y = 0; y < client.height; y++) {
    const from = ((client.top + y) * image.width + client.left) * 3;
    image.rgb.copy(cut, y * client.width * 3, from, from + client.width * 3);
  }
  fs.writeFileSync('page-window.rgb', cut);
  const result = spawnSync('compare', ['-metric', 'AE', '-fuzz', '1%', '-size', `${client.width}x${client.height}`,
    '-depth', '8', 'rgb:page-window.rgb', reference, 'page-window-difference.png']);
  return Number(String(result.stderr).trim());
}

async function click(page, control) {
  await page.mouse.click(client.left + control.left + control.width / 2,
    client.top + control.top + control.height / 2);
}

async function typeInto(page, control, text) {
  await click(page, control);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
}

// Whether the window has the keyboard: the page's focus is on the element over one of its controls.
function windowActive(page) {
  return page.evaluate(() => document.querySelector('#mirror [role=group]')?.contains(document.activeElement));
}

// The middle of the page, where message boxes are centred, as it looks now.
async function middle(page) {
  const image = await pixels(page);
  return [-40, 0, 40].map((dy) => rgbAt(image, viewport.width / 2, viewport.height / 2 + dy).join());
}

// Resolves once the page shows the window as designed.
async function designedWindow(page) {
  let differing;
  await waitFor('designed window', async () => {
    const image = await pixels(page);
    fs.writeFileSync('page.png', encode(image));
    differing = differingFromReference(image);
    return differing === 0;
  }, 60).catch((error) => {
    throw new Error(`${error.message}: ${differing} pixels differ (page.png, page-window-difference.png)`);
  });
}

// Resolves once the drill has ended: the window is gone and the page says so.
async function ended(page) {
  await page.waitForFunction(() => document.querySelector('#status').checkVisibility() &&
    !document.querySelector('#screen').checkVisibility(), { timeout: 10000 });
  assert.match(await page.$eval('#status', (status) => status.textContent), /Übungsprogramm ist beendet/);
}

withPage(pageFolder, (page, url, pageErrors) => play(page, url, pageErrors).catch(async (error) => {
  // What the page showed when the test failed.
  fs.writeFileSync('page-failed.png', await page.screenshot({ type: 'png' }));
  throw error;
})).then(() => {
  console.log('The page works as designed.');
}, (error) => {
  console.error(error.message);
  process.exitCode = 1;
});

async function play(page, url, pageErrors) {
  const consoleErrors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  await page.setViewport(viewport);
  await page.goto(url + 'bruchtrainer.html');

  await designedWindow(page);
  assert.equal(await page.title(), 'Bruchtrainer');

  // The notices of everything the page carries, one link away: Qt's browser platform among them,
  // and the full text of the GPL it is under.
  const notices = await page.$eval('#licences', async (link) => (await fetch(link.href)).text());
  assert.match(notices, /^Bruchtrainer .*: Lizenzen und Hinweise$/m);
  assert.match(notices, /^- Qt WebAssembly platform plugin: .*GPL-3\.0-only/m);
  assert.match(notices, /GNU GENERAL PUBLIC LICENSE\s+Version 3/);

  // A wrong answer: "FALSCH" in red.
  await click(page, controls.start);
  await typeInto(page, controls.numerator, '1');
  await typeInto(page, controls.denominator, '1');
  await click(page, controls.check);
  await waitFor('red verdict', async () => redPixels(await pixels(page), controls.verdict) > 20, 10);

  // A word instead of a number: the box comes up; after "OK" the drill goes on.
  await click(page, controls.start);
  await waitFor('verdict cleared', async () => redPixels(await pixels(page), controls.verdict) === 0, 10);
  const withoutBox = await middle(page);
  await typeInto(page, controls.numerator, 'zwei');
  await click(page, controls.check);
  await waitFor('message box', async () => (await middle(page)).join() !== withoutBox.join(), 10);
  await page.keyboard.press('Enter');
  // The window takes the keyboard back, with no click needed.
  await waitFor('message box closed', async () => (await middle(page)).join() === withoutBox.join(), 10);
  await waitFor('window active again', () => windowActive(page), 10);
  await typeInto(page, controls.numerator, '1');
  await typeInto(page, controls.denominator, '1');
  await click(page, controls.check);
  await waitFor('red verdict after the box', async () => redPixels(await pixels(page), controls.verdict) > 20, 10);

  // "Beenden": the drill ends and the page says so.
  await click(page, controls.quit);
  await ended(page);

  // Reloading starts the drill again. The page shows no title bar with a close button.
  await page.reload();
  await designedWindow(page);

  assert.deepEqual(pageErrors, [], 'errors thrown in the page');
  assert.deepEqual(consoleErrors, [], 'errors on the console');
}
