// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The answer fields are the browser's own, so editing them is the browser's; what the program
// must do is judge what the fields show once the learner is done. A number typed with a digit too
// many and mended with the arrow keys and Backspace, and a number pasted from the clipboard over
// a selection, are judged right; a digit typed into the middle of the right number makes it
// wrong. In Chromium, with its clipboard.
// Usage: node field_editing_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const { withPage } = require('./browser');
const { Learner, fields, puppeteerDriver } = require('./learner');

const pageFolder = process.argv[2];

// Ctrl+V as the browser's own paste, of what the clipboard holds.
async function paste(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV', { commands: ['paste'] });
  await page.keyboard.up('Control');
}

withPage(pageFolder, async (page, url, pageErrors) => {
  await page.setViewport({ width: 800, height: 600 });
  await page.browserContext().overridePermissions(url, ['clipboard-read', 'clipboard-sanitized-write']);
  const learner = new Learner(puppeteerDriver(page, 'Chromium'));
  await learner.open(url);
  let exercise = await learner.newExercise(() => learner.press('Start'));
  const solution = String(exercise.solution);

  // "9" before the number, then the arrows back to just after it, and Backspace.
  await learner.fill(fields.numerator, `9${solution}`);
  for (let presses = 0; presses < solution.length; presses++) await learner.key('ArrowLeft');
  await learner.key('Backspace');
  await learner.waitForText(fields.numerator, solution);

  // "88" typed and selected with Shift and the arrows; the denominator pasted over it.
  await learner.fill(fields.denominator, '88');
  await learner.key('ArrowLeft', 'Shift');
  await learner.key('ArrowLeft', 'Shift');
  await page.evaluate((text) => navigator.clipboard.writeText(text), String(exercise.denominator));
  await paste(page);
  await learner.waitForText(fields.denominator, String(exercise.denominator));
  await learner.press('Prüfen');
  await learner.waitForText(fields.verdict, 'Richtig');

  // The right number with a 1 typed before its last digit: a larger number, wrong (a 0 would leave
  // a number of one digit as it is).
  exercise = await learner.newExercise(() => learner.press('Neue Aufgabe'));
  await learner.fill(fields.numerator, String(exercise.solution));
  await learner.key('ArrowLeft');
  await learner.driver.type('1');
  const shown = `${String(exercise.solution).slice(0, -1)}1${String(exercise.solution).slice(-1)}`;
  await learner.waitForText(fields.numerator, shown);
  await learner.fill(fields.denominator, String(exercise.denominator));
  await learner.press('Prüfen');
  await learner.waitForText(fields.verdict, 'FALSCH');
  assert.deepEqual(pageErrors, [], 'errors thrown in the page');
}).then(() => {
  console.log('The program judges what the fields show.');
}, (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
