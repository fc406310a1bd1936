// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page in Firefox ESR and in WebKitGTK, the engine family of Safari: a round with the mouse
// and the keyboard (a wrong answer in red, a right one in green with its point, the message box
// closed with Enter and with Escape, "Beenden"), the controls found by their accessible names as
// each engine computes them. And Firefox with WebAssembly switched off: the page says why the
// drill cannot show.
// Usage: node other_engines_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { Learner, fields, waitFor } = require('./learner');
const { startFirefox, startWebKit, withOtherEngines } = require('./other_engines');

const pageFolder = process.argv[2];

async function round(learner, url) {
  await learner.open(url);

  let exercise = await learner.newExercise(() => learner.press('Start'));
  await learner.answer(exercise.solution + 1, exercise.denominator);
  assert.equal((await learner.waitForText(fields.verdict, 'FALSCH')).colour, 'rgb(255, 0, 0)');

  exercise = await learner.newExercise(() => learner.press('Neue Aufgabe'));
  await learner.waitForText(fields.verdict, '');
  await learner.answer(exercise.solution, exercise.denominator);
  assert.equal((await learner.waitForText(fields.verdict, 'Richtig')).colour, 'rgb(0, 128, 0)');
  await learner.waitForText(fields.points, '1');

  // A word for a number: the box, captioned with the program's title, closed with Enter; again,
  // closed with Escape.
  await learner.newExercise(() => learner.press('Neue Aufgabe'));
  await learner.answer('zwei', '3');
  const box = await learner.waitForBox('Bitte nur Zahlen eingeben!');
  assert.deepEqual(box, { title: 'Bruchtrainer', text: 'Bitte nur Zahlen eingeben!', modal: true });
  await learner.waitForFocus('button', 'OK');
  await learner.answerBox('Bitte nur Zahlen eingeben!', 'Enter');
  await learner.press('Prüfen');
  await learner.answerBox('Bitte nur Zahlen eingeben!', 'Escape');
  await learner.waitForText(fields.numerator, 'zwei');

  await learner.press('Beenden');
  await waitFor('the drill ended', async () => (await learner.status()).includes('Übungsprogramm ist beendet'), 15);
}

// Firefox with WebAssembly switched off by its own setting: the page says why it cannot show the
// drill.
async function withoutWebAssembly(learner, url) {
  await learner.driver.goto(url + 'bruchtrainer.html');
  await waitFor('the explanation', async () => (await learner.status()).includes('WebAssembly ist ausgeschaltet'), 30);
}

async function tried(start, test) {
  const driver = await start();
  try {
    await test(new Learner(driver));
  } catch (error) {
    fs.writeFileSync(`${driver.engine.replace(/\W/g, '-')}-failed.png`, await driver.screenshot());
    throw new Error(`${driver.engine}: ${error.message}`);
  } finally {
    await driver.stop();
  }
}

async function main() {
  await withOtherEngines(pageFolder, async (display, url) => {
    await tried(() => startFirefox(), (learner) => round(learner, url));
    console.log('Firefox ESR: a round works');
    await tried(() => startWebKit(display), (learner) => round(learner, url));
    console.log('WebKitGTK: a round works');
    await tried(() => startFirefox({ 'javascript.options.wasm': false }),
      (learner) => withoutWebAssembly(learner, url));
    console.log('Firefox with WebAssembly switched off: the page says why the drill cannot show');
  });
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
