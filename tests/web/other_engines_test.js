// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page in Firefox ESR and in WebKitGTK, the engine family of Safari: a round with the mouse
// and the keyboard (a wrong answer, a right one, the message box, "Beenden"), read from what the
// page's own elements hold. And Firefox without a display, where it has no WebGL: the page says
// why the drill cannot show.
// Usage: node other_engines_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, stop, waitFor } = require('./browser');
const { controls, middleOf } = require('./drawn_window');
const { startDisplay, startFirefox, startWebKit } = require('./other_engines');

const pageFolder = process.argv[2];

function fieldText(browser, name) {
  return browser.evaluate((wanted) => {
    const field = [...document.querySelectorAll('#mirror input')].find((input) => input.getAttribute('aria-label') === wanted);
    return field ? field.value : null;
  }, name);
}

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
  await click(browser, 'denominator');
  await browser.type(denominator);
  await fieldHolds(browser, 'Nenner deiner Antwort', denominator);
  await click(browser, 'check');
}

async function round(browser, url) {
  await browser.goto(url + 'bruchtrainer.html');
  await waitFor('the window', async () => (await fieldText(browser, 'Punkte')) !== null, 60);

  await click(browser, 'start');
  await fieldHolds(browser, 'Ergebnis', '');
  await answer(browser, '1', '1');
  await fieldHolds(browser, 'Ergebnis', 'FALSCH');

  await click(browser, 'start');
  await fieldHolds(browser, 'Ergebnis', '');
  const [whole, numerator, denominator] = await Promise.all(
    ['Ganze Zahl', 'Zähler der Aufgabe', 'Nenner der Aufgabe'].map(async (name) => Number(await fieldText(browser, name))));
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

async function tried(start, scratch, display, url, test) {
  const browser = await start(scratch, display);
  try {
    await test(browser, url);
  } catch (error) {
    fs.writeFileSync(`${browser.engine.replace(/\W/g, '-')}-failed.png`, await browser.screenshot());
    throw new Error(`${browser.engine}: ${error.message}`);
  } finally {
    await browser.stop();
  }
}

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bruchtrainer-engines-'));
  const server = await startServer(pageFolder);
  const display = await startDisplay();
  try {
    await tried(startFirefox, path.join(scratch, 'firefox'), display.display, server.url, round);
    console.log('Firefox ESR: a round works');
    await tried(startWebKit, path.join(scratch, 'webkit'), display.display, server.url, round);
    console.log('WebKitGTK: a round works');
    await tried(startFirefox, path.join(scratch, 'headless'), undefined, server.url, async (browser, url) => {
      await browser.goto(url + 'bruchtrainer.html');
      await waitFor('the explanation', () => browser.evaluate(() =>
        document.querySelector('#status').textContent.includes('WebGL ist ausgeschaltet')), 30);
    });
    console.log('Firefox without WebGL: the page says why the drill cannot show');
  } finally {
    stop(display.pid);
    stop(server.pid);
    fs.rmSync(scratch, { recursive: true, force: true, maxRetries: 10 });
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
