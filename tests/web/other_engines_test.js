// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page in Firefox ESR and in WebKitGTK, the engine family of Safari: a round with the mouse
// and the keyboard (a wrong answer, a right one, the message box, "Beenden"), read from what the
// program tells the page its fields hold. And Firefox with WebGL switched off: the page says why
// the drill cannot show.
// Usage: node other_engines_test.js PAGE_FOLDER
'use strict';

const fs = require('node:fs');
const { controls, middleOf } = require('./drawn_window');
const { startFirefox, startWebKit, withOtherEngines } = require('./other_engines');
const { fieldText, newExercise } = require('./page_state');
const { waitFor } = require('./processes');

const pageFolder = process.argv[2];

// Waits until the program's field holds text, as the program last told the page.
async function fieldHolds(browser, name, text) {
  let holds;
  await waitFor(`"${text}" in ${name}`, async () => (holds = await fieldText(browser, name)) === text, 15)
    .catch((error) => { throw new Error(`${error.message} (it holds ${JSON.stringify(holds)})`); });
}

async function click(browser, control) {
  const { x, y } = middleOf(controls[control]);
  await browser.click(x, y);
}

async function answer(browser, numerator, denominator) {
  await click(browser, 'numerator');
  await browser.type(numerator);
  await fieldHolds(browser, 'Zähler deiner Antwort', numerator);
  await click(browser, 'denominator');
  await browser.type(denominator);
  await fieldHolds(browser, 'Nenner deiner Antwort', denominator);
  await click(browser, 'check');
}

async function round(browser, url) {
  await browser.goto(url + 'bruchtrainer.html');
  await waitFor('the window', () => browser.evaluate(() => document.querySelector('#mirror button') !== null), 60);

  await click(browser, 'start');
  await fieldHolds(browser, 'Ergebnis', '');
  await answer(browser, '1', '1');
  await fieldHolds(browser, 'Ergebnis', 'FALSCH');

  const { whole, numerator, denominator } = await newExercise(browser, () => click(browser, 'start'));
  await fieldHolds(browser, 'Ergebnis', '');
  await answer(browser, String(whole * denominator + numerator), String(denominator));
  await fieldHolds(browser, 'Ergebnis', 'Richtig');
  await fieldHolds(browser, 'Punkte', '1');

  // A word for a number: the box, answered with Enter.
  await click(browser, 'start');
  await fieldHolds(browser, 'Ergebnis', '');
  await answer(browser, 'zwei', '3');
  const boxShown = () => browser.evaluate(() => document.querySelector('#mirror [role=alertdialog]') !== null);
  await waitFor('the message box', boxShown, 15);
  await browser.press('Enter');
  await waitFor('the message box closed', async () => !(await boxShown()), 15);

  await click(browser, 'quit');
  await waitFor('the drill ended', () => browser.evaluate(() =>
    document.querySelector('#status').textContent.includes('Übungsprogramm ist beendet')), 15);
}

// Firefox with WebGL switched off by its own setting: the page says why it cannot show the drill.
async function withoutWebGL(browser, url) {
  await browser.goto(url + 'bruchtrainer.html');
  await waitFor('the explanation', () => browser.evaluate(() =>
    document.querySelector('#status').textContent.includes('WebGL ist ausgeschaltet')), 30);
}

async function tried(start, test) {
  const browser = await start();
  try {
    await test(browser);
  } catch (error) {
    fs.writeFileSync(`${browser.engine.replace(/\W/g, '-')}-failed.png`, await browser.screenshot());
    throw new Error(`${browser.engine}: ${error.message}`);
  } finally {
    await browser.stop();
  }
}

async function main() {
  await withOtherEngines(pageFolder, async (on, url) => {
    await tried(() => startFirefox(...on('firefox')), (browser) => round(browser, url));
    console.log('Firefox ESR: a round works');
    await tried(() => startWebKit(...on('webkit')), (browser) => round(browser, url));
    console.log('WebKitGTK: a round works');
    await tried(() => startFirefox(...on('without-webgl'), { 'webgl.disabled': true }),
      (browser) => withoutWebGL(browser, url));
    console.log('Firefox with WebGL switched off: the page says why the drill cannot show');
  });
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
