// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// A message box reached through the window's own keyboard path, the keys going to the canvas:
// a click beside the fields gives the canvas the keyboard, Tab goes on to "Prüfen" with the
// answer fields empty, and Space on it brings the box "Bitte nur Zahlen eingeben!", which Enter
// answers; the program runs on after it. (The page's mirror takes the other paths: keys to its own
// elements, taps, clicks.)
// Usage: node box_by_keyboard_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const { waitFor, withPage } = require('./browser');
const { recordProgram, fieldText } = require('./page_state');
const { controlMiddle, pointOfWindow } = require('./window_place');

const pageFolder = process.argv[2];

// The name of the control the program's keyboard focus is in, as last told.
function programFocus(page) {
  return page.evaluate(() => window.programState.windows.flatMap((window) => window.controls)
    .find((control) => control.id === window.programState.focus)?.name);
}

function boxText(page) {
  return page.evaluate(() => document.querySelector('#mirror [role=alertdialog]')?.textContent ?? null);
}

async function clickBesideTheFields(page) {
  const beside = await pointOfWindow(page, 60, 254);
  await page.mouse.click(beside.x, beside.y);
  await waitFor('the canvas with the keyboard', () => page.evaluate(() => document.activeElement === document.querySelector('canvas')), 10);
}

async function main() {
  await withPage(pageFolder, async (page, url, pageErrors) => {
    await recordProgram(page);
    await page.setViewport({ width: 800, height: 600 });
    await page.goto(url + 'bruchtrainer.html');
    await waitFor('the window', () => page.evaluate(() => window.programState !== undefined), 60);
    const start = await controlMiddle(page, 'Start');
    await page.mouse.click(start.x, start.y);
    await waitFor('an exercise', async () => /\d/.test(await fieldText(page, 'Ganze Zahl') ?? ''), 10);

    await clickBesideTheFields(page);
    for (let tabs = 0; (await programFocus(page)) !== 'Prüfen'; tabs++) {
      assert.ok(tabs < 6, `"Prüfen" not reached by Tab; the focus is in ${await programFocus(page)}`);
      const before = await programFocus(page);
      await page.keyboard.press('Tab');
      await waitFor('the focus moved on', async () => (await programFocus(page)) !== before, 10);
    }
    // The page's mirror took the keyboard along to its own "Prüfen"; it goes back to the canvas,
    // while the window's focus stays in "Prüfen".
    await clickBesideTheFields(page);
    assert.equal(await programFocus(page), 'Prüfen');
    await page.keyboard.press('Space');
    await waitFor('the message box', async () => (await boxText(page)) !== null, 10);
    assert.match(await boxText(page), /Bitte nur Zahlen eingeben!/);
    await page.keyboard.press('Enter');
    await waitFor('the message box answered', async () => (await boxText(page)) === null, 10);

    // The program runs on after the box, with the keyboard: Shift+Tab goes back from "Prüfen".
    const focusAfterBox = await programFocus(page);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await waitFor('the focus moved on after the box', async () => (await programFocus(page)) !== focusAfterBox, 10);
    assert.deepEqual(pageErrors, [], 'errors thrown in the page');
  });
}

main().then(() => console.log('The box comes and goes through the canvas\'s keyboard path.'), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
