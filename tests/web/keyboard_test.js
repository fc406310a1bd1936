// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page by the keyboard alone, as on the desktop. Tab goes through the form's tab stops in the
// desktop's order (Start, the answer fields, Prüfen) and never to "Neue Runde" or "Beenden". A
// button that disables or hides itself passes the focus on to the next tab stop that can take it:
// "Start" to the upper answer field, "Prüfen" to "Zeige Lösung" or round to "Neue Aufgabe",
// "Zeige Lösung" to "Neue Aufgabe". Space on "Prüfen" with the answer fields empty brings the box
// "Bitte nur Zahlen eingeben!" with its "OK" focused; Tab keeps away from the form while it is
// open; Enter, or Escape, closes it, and the focus is back on "Prüfen", from where Shift+Tab goes
// back to the lower answer field.
// Usage: node keyboard_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const { withPage } = require('./browser');
const { Learner, fields, puppeteerDriver } = require('./learner');

const pageFolder = process.argv[2];
const text = 'Bitte nur Zahlen eingeben!';

// The control the keyboard focus is in, by role and accessible name, as the accessibility tree
// gives it.
async function focused(page) {
  const element = await page.evaluateHandle(() => document.activeElement);
  try {
    const node = await page.accessibility.snapshot({ root: element, interestingOnly: false });
    return node && `${node.role} ${node.name}`;
  } finally {
    await element.dispose();
  }
}

// Presses Tab (with Shift when backwards) and returns where the focus went.
async function tab(page, learner, backwards = false) {
  await learner.key('Tab', backwards ? 'Shift' : undefined);
  return focused(page);
}

async function main() {
  await withPage(pageFolder, async (page, url, pageErrors) => {
    await page.setViewport({ width: 800, height: 600 });
    const learner = new Learner(puppeteerDriver(page, 'Chromium'));
    await learner.open(url);

    // From the page's start, Tab reaches "Start" first; Space draws an exercise, and "Start",
    // disabled, has passed the focus on.
    assert.equal(await tab(page, learner), 'button Start', 'the first tab stop');
    const exercise = await learner.newExercise(() => learner.key(' '));
    const order = [await focused(page)];
    for (let presses = 0; presses < 2; presses++) order.push(await tab(page, learner));
    assert.deepEqual(order, [`textbox ${fields.numerator}`, `textbox ${fields.denominator}`, 'button Prüfen'],
      'the focus after "Start", and the tab stops after it');
    // Round again to "Prüfen": no other control of the form on the way.
    const round = [];
    do {
      round.push(await tab(page, learner));
      assert.ok(round.length < 12, `Tab never came back to "Prüfen": ${JSON.stringify(round)}`);
    } while (round.at(-1) !== 'button Prüfen');
    const strays = round.filter((control) => /^(button|textbox|progressbar) /.test(control ?? '') &&
      !order.includes(control));
    assert.deepEqual(strays, [], `Tab reached ${JSON.stringify(round)}`);

    for (const closing of ['Enter', 'Escape']) {
      await learner.key(' ');
      await learner.waitForBox(text);
      await learner.waitForFocus('button', 'OK');
      // The box keeps the keyboard: Tab goes round its one button and the browser's own
      // controls (out of the page's reach), never to the form behind it.
      const reached = [await tab(page, learner), await tab(page, learner)];
      assert.ok(reached.every((control) => control === null || control === 'button OK') && reached[1] === 'button OK',
        `Tab in the box reached ${JSON.stringify(reached)}`);
      await learner.answerBox(text, closing);
      await learner.waitForFocus('button', 'Prüfen');
    }
    assert.equal(await tab(page, learner, true), `textbox ${fields.denominator}`, 'Shift+Tab from "Prüfen" after the box');

    // A wrong answer (0 over 1: the exercise is at least 1): "Prüfen" passes the focus on to
    // "Zeige Lösung", which passes it on to "Neue Aufgabe" once it has shown the solution.
    await learner.driver.type('1');
    assert.equal(await tab(page, learner, true), `textbox ${fields.numerator}`, 'Shift+Tab from the lower answer field');
    await learner.driver.type('0');
    await tab(page, learner);
    assert.equal(await tab(page, learner), 'button Prüfen', 'Tab from the lower answer field');
    await learner.key(' ');
    await learner.waitForText(fields.verdict, 'FALSCH');
    assert.equal(await focused(page), 'button Zeige Lösung', 'the focus after a wrong answer');
    await learner.key(' ');
    await learner.waitForText(fields.numerator, String(exercise.solution));
    assert.equal(await focused(page), 'button Neue Aufgabe', 'the focus after the solution');

    // The right answer: "Prüfen" passes the focus round to "Neue Aufgabe".
    const next = await learner.newExercise(() => learner.key(' '));
    assert.equal(await focused(page), `textbox ${fields.numerator}`, 'the focus after "Neue Aufgabe"');
    await learner.driver.type(String(next.solution));
    await tab(page, learner);
    await learner.driver.type(String(next.denominator));
    await tab(page, learner);
    await learner.key(' ');
    await learner.waitForText(fields.verdict, 'Richtig');
    assert.equal(await focused(page), 'button Neue Aufgabe', 'the focus after a right answer');
    assert.deepEqual(pageErrors, [], 'errors thrown in the page');
  });
}

main().then(() => console.log('The page plays, and its box comes and goes, by the keyboard alone.'), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
