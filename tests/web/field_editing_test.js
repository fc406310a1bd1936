// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The answer fields' text, cursor and selection are the program's, however a learner edits them in
// the page: with the keys a text field takes (arrows, Home, End, Backspace and Delete in the
// middle, Shift with arrows, Ctrl+A and typing over it), and with a click or a tap on the text as
// the window draws it. After each step the field, as the program tells the page, holds the text
// and the cursor the learner expects, and the page's input holds them too. A paste longer than
// the field takes, and a digit typed into a full field, leave the input holding what the field
// took. In Chromium, Firefox ESR and WebKitGTK; taps, a drag and a paste in Chromium.
// Usage: node field_editing_test.js PAGE_FOLDER
'use strict';

const { isDeepStrictEqual } = require('node:util');
const { withPage } = require('./browser');
const { decode, rgbAt } = require('./drawn_window');
const { pressKey, startFirefox, startWebKit, withOtherEngines } = require('./other_engines');
const { recordProgram, newExercise } = require('./page_state');
const { waitFor } = require('./processes');

const pageFolder = process.argv[2];
const field = 'Zähler deiner Antwort';

// The field as the program last told the page of it, and the page's input over it.
function fieldNow(browser) {
  return browser.evaluate((name) => {
    const told = window.programState?.windows.flatMap((window) => window.controls).find((control) => control.name === name);
    const input = [...document.querySelectorAll('#mirror input')].find((element) => element.getAttribute('aria-label') === name);
    return {
      field: told && { text: told.text, start: told.selectionStart, end: told.selectionEnd,
        backward: told.selectionStart !== told.selectionEnd && told.selectionDirection === 'backward' },
      input: { text: input.value, start: input.selectionStart, end: input.selectionEnd },
    };
  }, field);
}

// A field's state for a message, a long text cut short.
function briefly(state) {
  return JSON.stringify(state, (key, value) =>
    (typeof value === 'string' && value.length > 20 ? `${value.slice(0, 5)}… (${value.length} characters)` : value));
}

// Resolves once the program's field holds text from start to end (the cursor at start when
// backward), and the page's input the same text and selection.
async function holds(browser, what, text, start, end = start, backward = false) {
  const expected = { field: { text, start, end, backward }, input: { text, start, end } };
  let seen;
  await waitFor(`${what}: ${briefly(expected)}`, async () => {
    seen = await fieldNow(browser);
    return isDeepStrictEqual(seen, expected);
  }, 10).catch((error) => { throw new Error(`${error.message}, seen ${briefly(seen)}`); });
}

// Steps of a learner at the keyboard in the field, each with what the field holds after it.
const keySteps = [
  ['types 12345', (browser) => browser.type('12345'), '12345', 5],
  ['Home', (browser) => browser.press('Home'), '12345', 0],
  ['two arrows right', async (browser) => { await browser.press('ArrowRight'); await browser.press('ArrowRight'); }, '12345', 2],
  ['End', (browser) => browser.press('End'), '12345', 5],
  ['two arrows left', async (browser) => { await browser.press('ArrowLeft'); await browser.press('ArrowLeft'); }, '12345', 3],
  ['Backspace in the middle', (browser) => browser.press('Backspace'), '1245', 2],
  ['Delete in the middle', (browser) => browser.press('Delete'), '125', 2],
  ['types 9 in the middle', (browser) => browser.type('9'), '1295', 3],
  ['Shift with two arrows left', async (browser) => {
    await browser.press('ArrowLeft', 'Shift');
    await browser.press('ArrowLeft', 'Shift');
  }, '1295', 1, 3, true],
  ['types 0 over the selection', (browser) => browser.type('0'), '105', 2],
  ['Ctrl+A', (browser) => browser.press('a', 'Control'), '105', 0, 3],
  ['types 7 over all of it', (browser) => browser.type('7'), '7', 1],
];

// The x of the page where the field draws the border between its characters: the middles of the
// gaps between the runs of dark columns its text makes (without the cursor, in another field).
async function characterBorders(browser, place) {
  const image = decode(await browser.screenshot());
  const dark = [];
  for (let x = Math.ceil(place.left) + 3; x < place.right - 3; x++) {
    let ink = false;
    for (let y = Math.ceil(place.top) + 3; y < place.bottom - 3; y++) ink ||= rgbAt(image, x, y).every((level) => level < 100);
    dark.push(ink);
  }
  const runs = [];
  dark.forEach((ink, index) => {
    const x = Math.ceil(place.left) + 3 + index;
    if (ink && dark[index - 1]) runs[runs.length - 1].right = x;
    else if (ink) runs.push({ left: x, right: x });
  });
  return runs.slice(1).map((run, index) => (runs[index].right + run.left) / 2);
}

// Where the control of that name lies in the page: where the page's element over it lies.
function placeOf(browser, name) {
  return browser.evaluate((wanted) => {
    const element = [...document.querySelectorAll('#mirror input, #mirror button')]
      .find((candidate) => (candidate.getAttribute('aria-label') ?? candidate.textContent) === wanted);
    const { left, right, top, bottom } = element.getBoundingClientRect();
    return { left, right, top, bottom };
  }, name);
}

async function click(browser, name) {
  const place = await placeOf(browser, name);
  await browser.click((place.left + place.right) / 2, (place.top + place.bottom) / 2);
}

// A learner edits the answer field of an exercise in the page of this browser.
async function edit(browser, url) {
  await browser.goto(url + 'bruchtrainer.html');
  await waitFor('the window', () => browser.evaluate(() => document.querySelector('#mirror button') !== null), 60);
  await newExercise(browser, () => click(browser, 'Start'));
  await click(browser, field);
  await holds(browser, 'the field clicked', '', 0);
  for (const [what, step, text, start, end, backward] of keySteps) {
    await step(browser);
    await holds(browser, what, text, start, end, backward);
  }

  // Clicks on the text put the cursor between the characters clicked between; a click right of
  // the text puts it at the end. Far apart, so that no two make a double click.
  await browser.press('a', 'Control');
  await browser.type('12345');
  await holds(browser, 'typed over all', '12345', 5);
  await browser.press('Tab');
  const place = await placeOf(browser, field);
  let borders;
  await waitFor('the five digits drawn apart, the cursor gone', async () =>
    (borders = await characterBorders(browser, place)).length === 4, 10)
    .catch((error) => { throw new Error(`${error.message}: borders at ${borders}`); });
  const middle = (place.top + place.bottom) / 2;
  for (const [what, x, cursor] of [['between 4 and 5', borders[3], 4], ['right of the text', place.right - 8, 5],
    ['between 1 and 2', borders[0], 1], ['between 3 and 4', borders[2], 3]]) {
    await browser.click(x, middle);
    await holds(browser, `a click ${what}`, '12345', cursor);
  }
  return { place, borders };
}

// Chromium, with the same calls as the other engines (other_engines.js); on a touch screen a
// click is a tap.
function chromium(page, touch) {
  return {
    engine: touch ? 'Chromium by touch' : 'Chromium',
    goto: (url) => page.goto(url),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    click: (x, y) => (touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y)),
    type: (text) => page.keyboard.type(text),
    press: (key, modifier) => pressKey(page.keyboard, key, modifier),
    screenshot: () => page.screenshot({ type: 'png' }),
  };
}

async function inChromium() {
  await withPage(pageFolder, async (page, url) => {
    await recordProgram(page);
    await page.setViewport({ width: 800, height: 600 });
    const browser = chromium(page);
    const { place, borders } = await edit(browser, url);

    // A drag across the text selects between where it began and where it ended.
    const middle = (place.top + place.bottom) / 2;
    await page.mouse.move(borders[0], middle);
    await page.mouse.down();
    await page.mouse.move(borders[3], middle, { steps: 4 });
    await page.mouse.up();
    await holds(browser, 'a drag from between 1 and 2 to between 4 and 5', '12345', 1, 4);

    // Pasted, more than the field takes: the field keeps its maximum length, so does the input.
    await browser.press('a', 'Control');
    const session = await page.createCDPSession();
    await session.send('Input.insertText', { text: '8'.repeat(40000) });
    await holds(browser, 'a paste too long', '8'.repeat(32767), 32767);
    // One more digit typed into the full field: the field stays as it was, and the input with it.
    await browser.type('9');
    await holds(browser, 'a digit typed into the full field', '8'.repeat(32767), 32767);
  });

  // A tablet: taps, and the keys of a keyboard cover.
  await withPage(pageFolder, async (page, url) => {
    await recordProgram(page);
    const session = await page.createCDPSession();
    await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await page.setViewport({ width: 1024, height: 768, hasTouch: true });
    await edit(chromium(page, true), url);
  });
}

async function inOtherEngines() {
  await withOtherEngines(pageFolder, async (on, url) => {
    for (const start of [startFirefox, startWebKit]) {
      const browser = await start(...on(start.name));
      try {
        await edit(browser, url);
      } catch (error) {
        throw new Error(`${browser.engine}: ${error.message}`);
      } finally {
        await browser.stop();
      }
      console.log(`${browser.engine}: the field holds what the learner edits`);
    }
  });
}

async function main() {
  await inChromium();
  console.log('Chromium, by mouse and by touch: the field holds what the learner edits');
  await inOtherEngines();
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
