// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page on a school's touch devices, as Chromium emulates them: touch only, the device's user
// agent and navigator.platform set before the page loads, text typed as on-screen keyboards type
// it: inserted, not keyed. A round by touch on each, the message box, a tap beside the fields that
// puts the keyboard away, and a pinch that zooms the page.
// Usage: node tablet_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { waitFor, withPage } = require('./browser');
const { form: designedForm } = require('./like_the_design');
const { Learner, fields, puppeteerDriver } = require('./learner');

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

// The element of the page that has the focus, as the device's on-screen keyboard would see it.
function focusedElement(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    return { tag: element.tagName, type: element.type, inputMode: element.inputMode };
  });
}

// Taps a field and types into it as an on-screen keyboard does: the text inserted whole, then
// one letter taken back with the keyboard's Backspace. The field asks for the keyboard of digits.
async function typeByTouch(page, learner, field, text) {
  await learner.fill(field, `${text}7`);
  assert.deepEqual(await focusedElement(page), { tag: 'INPUT', type: 'text', inputMode: 'numeric' },
    `the element a tap on the ${field} focuses`);
  await learner.key('Backspace');
  await learner.waitForText(field, text);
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

// A point of the form as designed (x, y within its designed size), in the page, wherever and
// however large the page shows the form.
function pointOfForm(page, x, y) {
  return page.$eval('#Form1', (form, designedWidth, fx, fy) => {
    const place = form.getBoundingClientRect();
    const scale = place.width / designedWidth;
    return { x: place.x + fx * scale, y: place.y + fy * scale };
  }, designedForm.width, x, y);
}

async function playByTouch(page, url, device) {
  const session = await asDevice(page, device);
  const learner = new Learner(puppeteerDriver(page, 'Chromium'), { hand: 'touch' });
  await learner.open(url);

  // One tap on "Start", one exercise.
  await learner.newExercise(() => learner.press('Start'));
  await learner.waitForState('button', 'Prüfen', 'enabled', (state) => !state.disabled);
  assert.equal((await learner.news()).filter((news) => news.startsWith('Aufgabe')).length, 1, 'exercises after one tap');

  // A wrong answer: "FALSCH" in red.
  await typeByTouch(page, learner, fields.numerator, '1');
  await typeByTouch(page, learner, fields.denominator, '1');
  await learner.press('Prüfen');
  await learner.waitForText(fields.verdict, 'FALSCH');
  await waitFor('red verdict', async () => (await learner.pixelsOfColour('textbox', fields.verdict, [255, 0, 0])) > 20, 10);

  // The next exercise, answered right: a point.
  const exercise = await learner.newExercise(() => learner.press('Neue Aufgabe'));
  await learner.waitForText(fields.verdict, '');
  await typeByTouch(page, learner, fields.numerator, String(exercise.solution));
  await typeByTouch(page, learner, fields.denominator, String(exercise.denominator));
  await learner.press('Prüfen');
  await learner.waitForText(fields.verdict, 'Richtig');
  await learner.waitForText(fields.points, '1');

  // A word for a number: the box, and its "OK" tapped; the focus is back on "Prüfen".
  await learner.newExercise(() => learner.press('Neue Aufgabe'));
  await typeByTouch(page, learner, fields.numerator, 'zwei');
  await learner.press('Prüfen');
  await learner.answerBox('Bitte nur Zahlen eingeben!', 'OK');
  await learner.waitForFocus('button', 'Prüfen');

  // A tap beside the fields puts the keyboard away: no text input keeps the focus.
  await typeByTouch(page, learner, fields.denominator, '5');
  const beside = await pointOfForm(page, 60, 254);
  await page.touchscreen.tap(beside.x, beside.y);
  await waitFor('the field let go', async () => (await focusedElement(page)).tag !== 'INPUT', 10);

  // A pinch with a finger on "Prüfen" zooms the page, as on any page, and presses nothing.
  const prüfen = await learner.place('button', 'Prüfen');
  await pinch(session, { x: prüfen.left + prüfen.width / 2, y: prüfen.top + prüfen.height / 2 });
  await waitFor('the page zoomed by the pinch', () => page.evaluate(() => visualViewport.scale >= 1.5), 10);
  assert.equal(await learner.box(), null, 'a message box after the pinch');
  assert.equal(await learner.value(fields.verdict), '', 'the verdict after the pinch');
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
