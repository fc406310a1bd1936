// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page on a school's touch devices, as Chromium emulates them: touch only, the device's user
// agent and navigator.platform set before the page loads (Qt's browser platform tells devices
// apart by navigator.platform), text typed as on-screen keyboards type it: inserted, not keyed.
// A round by touch on each, the message box, and a pinch that zooms the page.
// Usage: node tablet_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { waitFor, withPage } = require('./browser');
const { pixels, redPixelsWithin } = require('./drawn_window');
const { recordProgram, fieldText } = require('./page_state');
const { controlPlace, controlMiddle, pointOfWindow, messageBoxButton } = require('./window_place');

const pageFolder = process.argv[2];

const devices = [
  { name: 'iPad, mobile website', platform: 'iPad', mobile: true,
    userAgent: 'Mozilla/5.0 (iPad; CPU OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1' },
  { name: 'iPad, Safari as on the desktop', platform: 'MacIntel', mobile: false,
    userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Safari/605.1.15' },
  { name: 'Android tablet', platform: 'Linux armv8l', mobile: true,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; SM-X210) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/131.0.0.0 Safari/537.36' },
  { name: 'touch Chromebook', platform: 'Linux x86_64', mobile: false,
    userAgent: 'Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/131.0.0.0 Safari/537.36' },
];

async function asDevice(page, device) {
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride', { userAgent: device.userAgent, platform: device.platform });
  await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.setViewport({ width: 1024, height: 768, hasTouch: true, isMobile: device.mobile });
  return session;
}

// The element of the page a tap focused, as the device's on-screen keyboard would see it.
function focusedElement(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    return { tag: element.tagName, type: element.type, inputMode: element.inputMode, inDocument: element.isConnected };
  });
}

// Taps a field and types into it as an on-screen keyboard does: the text inserted whole, then
// one letter taken back with the keyboard's Backspace.
async function typeByTouch(page, session, field, text) {
  await tap(page, field);
  assert.deepEqual(await focusedElement(page), { tag: 'INPUT', type: 'text', inputMode: 'numeric', inDocument: true },
    `the element a tap on the ${field} focuses`);
  await session.send('Input.insertText', { text: `${text}7` });
  await page.keyboard.press('Backspace');
}

// A tap on the middle of the control of that accessible name, where the page draws it.
async function tap(page, name) {
  const { x, y } = await controlMiddle(page, name);
  await page.touchscreen.tap(x, y);
}

// Two fingers on the page, the first held at point, the second drawn away from it: a pinch.
async function pinch(session, { x, y }) {
  const fingers = (apart) => [{ x, y, id: 0 }, { x: x + apart, y: y + apart / 2, id: 1 }];
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(0).slice(0, 1) });
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(40) });
  for (let apart = 50; apart <= 200; apart += 10) {
    await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function textComes(page, field, text) {
  await waitFor(`"${text}" in the field ${field}`, async () => (await fieldText(page, field)) === text, 10);
}

async function playByTouch(page, url, device) {
  const session = await asDevice(page, device);
  await recordProgram(page);
  await page.goto(url + 'bruchtrainer.html');
  await waitFor('the window', async () => (await fieldText(page, 'Punkte')) !== undefined, 60);

  // One tap on "Start", one exercise.
  await tap(page, 'Start');
  await textComes(page, 'Ergebnis', '');
  await waitFor('"Prüfen" enabled', () => page.evaluate(() => window.programState.windows[0].controls
    .some((control) => control.name === 'Prüfen' && control.enabled)), 10);
  assert.equal(await page.evaluate(() => window.programNews.filter((news) => news.startsWith('Aufgabe')).length), 1,
    'exercises after one tap');

  // A wrong answer: "FALSCH" in red.
  await typeByTouch(page, session, 'Zähler deiner Antwort', '1');
  await textComes(page, 'Zähler deiner Antwort', '1');
  await typeByTouch(page, session, 'Nenner deiner Antwort', '1');
  await textComes(page, 'Nenner deiner Antwort', '1');
  await tap(page, 'Prüfen');
  await textComes(page, 'Ergebnis', 'FALSCH');
  const verdict = await controlPlace(page, 'Ergebnis');
  await waitFor('red verdict', async () => redPixelsWithin(await pixels(page), verdict) > 20, 10);

  // The next exercise, answered right: a point.
  await tap(page, 'Neue Aufgabe');
  await textComes(page, 'Ergebnis', '');
  const [whole, numerator, denominator] = await Promise.all(
    ['Ganze Zahl', 'Zähler der Aufgabe', 'Nenner der Aufgabe'].map(async (name) => Number(await fieldText(page, name))));
  await typeByTouch(page, session, 'Zähler deiner Antwort', String(whole * denominator + numerator));
  await typeByTouch(page, session, 'Nenner deiner Antwort', String(denominator));
  await textComes(page, 'Nenner deiner Antwort', String(denominator));
  await tap(page, 'Prüfen');
  await textComes(page, 'Ergebnis', 'Richtig');
  await textComes(page, 'Punkte', '1');

  // A word for a number: the box, and its "OK" tapped.
  await tap(page, 'Neue Aufgabe');
  await textComes(page, 'Ergebnis', '');
  await typeByTouch(page, session, 'Zähler deiner Antwort', 'zwei');
  await tap(page, 'Prüfen');
  const boxButton = () => messageBoxButton(page);
  await waitFor('the message box', async () => (await boxButton()) !== null, 10);
  const ok = await boxButton();
  await page.touchscreen.tap(ok.x, ok.y);
  await waitFor('the message box closed', async () => (await boxButton()) === null, 10);

  // A tap beside the fields puts the keyboard away: no text input keeps the focus.
  await typeByTouch(page, session, 'Zähler deiner Antwort', '5');
  const beside = await pointOfWindow(page, 60, 254);
  await page.touchscreen.tap(beside.x, beside.y);
  await waitFor('the field let go', async () => (await focusedElement(page)).tag !== 'INPUT', 10);

  // A pinch with a finger on "Prüfen" zooms the page, as on any page, and presses nothing.
  const shown = await fieldText(page, 'Ergebnis');
  await pinch(session, await controlMiddle(page, 'Prüfen'));
  await waitFor('the page zoomed by the pinch', () => page.evaluate(() => visualViewport.scale >= 1.5), 10);
  assert.equal(await boxButton(), null, 'a message box after the pinch');
  assert.equal(await fieldText(page, 'Ergebnis'), shown, 'the verdict after the pinch');
}

async function main() {
  const failures = [];
  for (const device of devices) {
    await withPage(pageFolder, async (page, url, pageErrors) => {
      try {
        await playByTouch(page, url, device);
        assert.deepEqual(pageErrors, [], 'errors thrown in the page');
        console.log(`${device.name}: a round by touch works`);
      } catch (error) {
        fs.writeFileSync(`tablet-failed-${device.platform.replace(/\W/g, '-')}.png`, await page.screenshot({ type: 'png' }));
        failures.push(`${device.name}: ${error.message}`);
      }
    });
  }
  assert.deepEqual(failures, []);
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
