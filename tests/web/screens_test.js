// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The window on the screens of a school's devices, as Chromium emulates them. On touch screens
// (tablets, phones, a touch Chromebook) it fills the page as an app does: scaled as a whole to the
// largest size that fits above the line of the link, centred, and drawn by Qt at that size, like
// the design and as sharp; on a 10-inch tablet every control, the message box's too, is at least
// 44 pixels high. With a mouse it keeps its designed size at the top-left corner, and the
// browser's zoom (a pixel ratio of 2) draws it sharp at twice the pixels. Rotating a tablet keeps
// the round and its points, and taps reach the controls where they are now drawn; a touch
// Chromebook's touchpad clicks there too. A browser moved to a sharper screen draws the window
// anew at the new ratio.
// Usage: node screens_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { waitFor, withPage } = require('./browser');
const { recordProgram, fieldText, newExercise } = require('./page_state');
const { compareWithDesign } = require('./like_the_design');
const { designed, controlMiddle, messageBoxButton } = require('./window_place');

const pageFolder = process.argv[2];

// width x height in CSS pixels, ratio: device pixels per CSS pixel.
const screens = [
  { name: 'iPad across', width: 1080, height: 810, ratio: 2, touch: true, tablet: true },
  { name: 'iPad upright', width: 810, height: 1080, ratio: 2, touch: true, tablet: true },
  { name: 'Android tablet', width: 1280, height: 800, ratio: 1.5, touch: true, tablet: true },
  { name: 'touch Chromebook', width: 1366, height: 768, ratio: 1, touch: true, touchpad: true },
  ...[1, 2, 3].flatMap((ratio) => [
    { name: `phone 390x844 at ${ratio}x`, width: 390, height: 844, ratio, touch: true },
    { name: `phone 360x640 at ${ratio}x`, width: 360, height: 640, ratio, touch: true },
  ]),
  { name: 'desktop', width: 800, height: 600, ratio: 1, touch: false },
  { name: 'desktop zoomed to 200 %', width: 800, height: 600, ratio: 2, touch: false },
];

async function show(page, url, screen) {
  await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio,
    isMobile: screen.touch, hasTouch: screen.touch });
  await page.goto(url + 'bruchtrainer.html');
  await waitFor('the window', () => page.evaluate(() => window.programState !== undefined), 60);
}

// The main window's place and the canvas's, in the page's pixels, and the heights of the mirror's
// elements over its controls (where taps land).
function layout(page) {
  return page.evaluate(() => {
    const canvas = document.querySelector('canvas').getBoundingClientRect();
    const { frame } = window.programState.windows[0];
    return {
      canvas: { x: canvas.x, y: canvas.y, width: canvas.width, height: canvas.height },
      frame: { ...frame, x: frame.x + canvas.x, y: frame.y + canvas.y },
      scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
      // Told with a failure: a page zoomed or scrolled to a focused input shows the window otherwise.
      zoom: { scale: visualViewport.scale, x: visualViewport.offsetLeft, y: visualViewport.offsetTop },
      focused: document.activeElement.getAttribute('aria-label') ?? document.activeElement.tagName,
      controls: [...document.querySelectorAll('#mirror [role=group] :is(input, button)')]
        .map((element) => ({ name: element.textContent || element.getAttribute('aria-label'),
          height: element.getBoundingClientRect().height })),
    };
  });
}

// Where the window belongs on that screen, in the page's pixels.
function expectedFrame(screen, canvas) {
  const scale = screen.touch ? Math.min(canvas.width / designed.width, canvas.height / designed.height) : 1;
  const width = designed.width * scale;
  const height = designed.height * scale;
  return screen.touch
    ? { x: canvas.x + (canvas.width - width) / 2, y: canvas.y + (canvas.height - height) / 2, width, height }
    : { x: canvas.x, y: canvas.y, width, height };
}

// Within a pixel, and the place within one of the window's pixels: it is centred to its own pixel.
function near(frame, expected) {
  const scale = expected.width / designed.width;
  return Math.abs(frame.width - expected.width) <= 1 && Math.abs(frame.height - expected.height) <= 1 &&
    Math.abs(frame.x - expected.x) <= Math.max(1, scale) && Math.abs(frame.y - expected.y) <= Math.max(1, scale);
}

// Resolves, once the window stands where it belongs and the page draws it like the design, to
// the last layout seen; rejects with what was seen at the deadline, the picture left in a file.
async function fitted(page, screen) {
  let seen;
  let compared;
  let picture;
  await waitFor(`the window fitted to the ${screen.name}`, async () => {
    seen = await layout(page);
    if (!near(seen.frame, expectedFrame(screen, seen.canvas))) return false;
    // Taken as the page is: a picture beyond the viewport would resize the page for a moment,
    // and the program would draw the window anew.
    picture = await page.screenshot({ type: 'png', clip: seen.frame, captureBeyondViewport: false });
    compared = compareWithDesign(picture);
    return compared.differing < 0.05 && (compared.magnified < 1.5 || compared.sharpness > 0.7);
  }, 20).catch((error) => {
    const file = `screens-failed-${screen.name.replace(/\W+/g, '-')}.png`;
    if (picture) fs.writeFileSync(file, picture);
    throw new Error(`${error.message}: ${JSON.stringify({ ...seen, controls: undefined, compared,
      expected: seen && expectedFrame(screen, seen.canvas), picture: file })}`);
  });
  assert.equal(seen.scrolls, false, `the ${screen.name} scrolls`);
  return seen;
}

// The message box's button, where a tap must hit it: the box "Prüfen" opens on empty fields,
// closed again by a tap on its button.
async function boxButton(page) {
  await tap(page, 'Start');
  await waitFor('an exercise', async () => /\d/.test(await fieldText(page, 'Ganze Zahl') ?? ''), 10);
  await tap(page, 'Prüfen');
  const button = () => messageBoxButton(page);
  await waitFor('the message box', async () => (await button()) !== null, 10);
  const ok = await button();
  await page.touchscreen.tap(ok.x, ok.y);
  await waitFor('the message box closed', async () => (await button()) === null, 10);
  return { name: `${ok.name} in the message box`, height: ok.height };
}

async function tap(page, name) {
  const { x, y } = await controlMiddle(page, name);
  await page.touchscreen.tap(x, y);
}

async function textComes(page, field, text) {
  await waitFor(`"${text}" in the field ${field}`, async () => (await fieldText(page, field)) === text, 10);
}

// A right answer to the exercise by touch, typed as an on-screen keyboard types it: a point.
async function answerRight(page, { whole, numerator, denominator }) {
  const session = await page.createCDPSession();
  for (const [field, text] of [['Zähler deiner Antwort', String(whole * denominator + numerator)],
    ['Nenner deiner Antwort', String(denominator)]]) {
    await tap(page, field);
    await waitFor(`the input of the ${field} focused`, () => page.evaluate((name) =>
      document.activeElement.getAttribute('aria-label') === name, field), 10);
    await session.send('Input.insertText', { text });
    await textComes(page, field, text);
  }
  await tap(page, 'Prüfen');
  await textComes(page, 'Ergebnis', 'Richtig');
}

// A tablet turned in the middle of a round: the window fits the new shape, the exercise and the
// points stay, and taps reach the controls at their new places.
async function turned(page, url, screen) {
  await show(page, url, screen);
  await fitted(page, screen);
  // The fields are read once the program has told the page the whole exercise it announced.
  await answerRight(page, await newExercise(page, () => tap(page, 'Start')));
  await textComes(page, 'Punkte', '1');
  const exercise = await newExercise(page, () => tap(page, 'Neue Aufgabe'));

  const across = { ...screen, name: `${screen.name}, turned`, width: screen.height, height: screen.width };
  await page.setViewport({ width: across.width, height: across.height, deviceScaleFactor: across.ratio,
    isMobile: true, hasTouch: true });
  await fitted(page, across);
  assert.equal(await fieldText(page, 'Punkte'), '1', 'the points after turning');
  assert.deepEqual(await Promise.all(['Ganze Zahl', 'Zähler der Aufgabe', 'Nenner der Aufgabe'].map((name) => fieldText(page, name))),
    [exercise.whole, exercise.numerator, exercise.denominator].map(String), 'the exercise after turning');
  await answerRight(page, exercise);
  await textComes(page, 'Punkte', '2');
}

// The browser moved in the middle of a round, with the cursor blinking in an answer field, to a
// screen of twice the pixels (a laptop's window dragged onto a sharper screen): the window is
// drawn anew, whole and sharp at the new ratio.
async function moved(page, url, screen) {
  await show(page, url, screen);
  await fitted(page, screen);
  const click = async (name) => {
    const { x, y } = await controlMiddle(page, name);
    await page.mouse.click(x, y);
  };
  await newExercise(page, () => click('Start'));
  await click('Zähler deiner Antwort');
  await waitFor('the answer field focused', () => page.evaluate(() =>
    document.activeElement.getAttribute('aria-label') === 'Zähler deiner Antwort'), 10);
  const sharper = { ...screen, name: `${screen.name}, moved to a screen of twice the pixels`, ratio: screen.ratio * 2 };
  await page.setViewport({ width: sharper.width, height: sharper.height, deviceScaleFactor: sharper.ratio });
  await fitted(page, sharper);
}

async function main() {
  const failures = [];
  await withPage(pageFolder, async (page, url, pageErrors) => {
    await recordProgram(page);
    for (const screen of screens) {
      try {
        await show(page, url, screen);
        const seen = await fitted(page, screen);
        if (screen.tablet) {
          const low = [...seen.controls, await boxButton(page)].filter((control) => control.height < 44);
          assert.deepEqual(low, [], `controls lower than 44 pixels on the ${screen.name}`);
        }
        if (screen.touchpad) {
          // Its touchpad clicks on the scaled window where it is drawn.
          const start = await controlMiddle(page, 'Start');
          await page.mouse.click(start.x, start.y);
          await waitFor('an exercise after a click on "Start"', async () => /\d/.test(await fieldText(page, 'Ganze Zahl') ?? ''), 10);
        }
        console.log(`${screen.name}: the window fits, drawn like the design`);
      } catch (error) {
        failures.push(`${screen.name}: ${error.message}`);
      }
    }
    for (const screen of [screens[0], screens[2]]) {
      try {
        await turned(page, url, screen);
        console.log(`${screen.name}: turned in a round, the round goes on`);
      } catch (error) {
        failures.push(`${screen.name} turned: ${error.message}`);
      }
    }
    const desktop = screens.find((screen) => screen.name === 'desktop');
    try {
      await moved(page, url, desktop);
      console.log(`${desktop.name}: moved to a sharper screen, drawn anew`);
    } catch (error) {
      failures.push(`${desktop.name} moved: ${error.message}`);
    }
    assert.deepEqual(pageErrors, [], 'errors thrown in the page');
  });
  assert.deepEqual(failures, []);
}

main().then(() => console.log('The window fits every screen.'), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
