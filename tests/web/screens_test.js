// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The form on the screens of a school's devices, as Chromium emulates them. On touch screens
// (tablets, phones at 1, 2 and 3 device pixels per CSS pixel, a touch Chromebook) it fills the
// page as an app does: scaled as a whole to the largest size that fits above the link at the
// page's foot, centred, like the design and as sharp as drawn at that size; on a 10-inch tablet
// every button, the message box's too, and both answer fields are at least 44 CSS pixels high.
// With a mouse it keeps its designed size at the top-left corner, and the browser's zoom (a pixel
// ratio of 2) draws it sharp at twice the pixels. Turning a tablet keeps the round and its points,
// and taps reach the controls where they are now; a touch Chromebook's touchpad clicks there too.
// A browser moved to a sharper screen shows the form sharp at the new ratio.
// Usage: node screens_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { withPage } = require('./browser');
const { compareWithDesign, form } = require('./like_the_design');
const { Learner, fields, puppeteerDriver, waitFor } = require('./learner');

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

async function show(page, screen) {
  await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio,
    isMobile: screen.touch, hasTouch: screen.touch });
}

async function open(page, url, screen) {
  await show(page, screen);
  const learner = new Learner(puppeteerDriver(page, 'Chromium'), { hand: screen.touch ? 'touch' : 'mouse' });
  await learner.open(url);
  return learner;
}

// The form's place, the link's and the viewport's, in CSS pixels.
function layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    };
    return {
      form: box(document.querySelector('#Form1')),
      link: box(document.querySelector('#licences')),
      viewport: { width: innerWidth, height: innerHeight },
      scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
      // Told with a failure: a page zoomed or scrolled to a focused input shows the form otherwise.
      zoom: { scale: visualViewport.scale, x: visualViewport.offsetLeft, y: visualViewport.offsetTop },
    };
  });
}

// Whether the form stands where it belongs on that screen. With a mouse: at the top-left at its
// designed size. By touch: the page as wide as the screen, not zoomed out; the form in its
// proportions, centred across, above the link at the page's foot and about centred in the height
// above it, and as large as fits there: as wide as the screen, or as high as the room above the
// link but for the link line's margin.
const margin = 16;
function wellPlaced(screen, { form: place, link, viewport }) {
  if (viewport.width !== screen.width) return false;
  if (!screen.touch) return place.x === 0 && place.y === 0 && place.width === form.width && place.height === form.height;
  const room = link.y > viewport.height / 2 ? link.y : viewport.height;
  const near = (a, b, within = 1.5) => Math.abs(a - b) <= within;
  return near(place.width / place.height, form.width / form.height, 0.01) && near(place.x, (viewport.width - place.width) / 2) &&
    place.y >= 0 && place.y + place.height <= room && near(place.y, room - place.y - place.height, margin) &&
    (near(place.width, viewport.width) || place.height >= room - margin);
}

// Resolves, once the form stands where it belongs and looks like the design (or like an earlier
// picture of it, a PNG), to the last layout seen and the picture; rejects with what was seen at
// the deadline, the picture left in a file.
async function fitted(page, screen, earlier) {
  let seen;
  let compared;
  let picture;
  await waitFor(`the form fitted to the ${screen.name}`, async () => {
    seen = await layout(page);
    if (!wellPlaced(screen, seen)) return false;
    // Taken as the page is: a picture beyond the viewport would resize the page for a moment.
    picture = await page.screenshot({ type: 'png', clip: seen.form, captureBeyondViewport: false });
    compared = compareWithDesign(picture, earlier);
    return compared.differences.length === 0 && (compared.magnified < 1.5 || compared.sharpness > 0.85);
  }, 20).catch((error) => {
    const file = `screens-failed-${screen.name.replace(/\W+/g, '-')}.png`;
    if (picture) fs.writeFileSync(file, picture);
    throw new Error(`${error.message}: ${JSON.stringify({ ...seen, compared, picture: file })}`);
  });
  assert.equal(seen.scrolls, false, `the ${screen.name} scrolls`);
  return { ...seen, picture };
}

// The controls lower than 44 CSS pixels as the screen shows them, in whole device pixels: the
// buttons and the answer fields, and the message box's "OK", which "Prüfen" opens on empty fields.
async function lowControls(learner, ratio) {
  await learner.newExercise(() => learner.press('Start'));
  const measured = [];
  for (const [role, name] of [['button', 'Neue Aufgabe'], ['button', 'Prüfen'], ['button', 'Neue Runde'],
    ['button', 'Beenden'], ['textbox', fields.numerator], ['textbox', fields.denominator]]) {
    measured.push({ name, height: (await learner.place(role, name)).height });
  }
  await learner.press('Prüfen');
  await learner.waitForBox('Bitte nur Zahlen eingeben!');
  measured.push({ name: 'OK', height: (await learner.place('button', 'OK')).height });
  await learner.answerBox('Bitte nur Zahlen eingeben!', 'OK');
  // "Zeige Lösung" shows after a wrong answer.
  await learner.answer(1, 1);
  await learner.waitForText(fields.verdict, 'FALSCH');
  measured.push({ name: 'Zeige Lösung', height: (await learner.place('button', 'Zeige Lösung')).height });
  return measured.filter((control) => Math.round(control.height * ratio) < 44 * ratio);
}

// A right answer to the exercise, typed as an on-screen keyboard types it: a point.
async function answerRight(learner, exercise, points) {
  await learner.answer(exercise.solution, exercise.denominator);
  await learner.waitForText(fields.verdict, 'Richtig');
  await learner.waitForText(fields.points, String(points));
}

// A tablet turned in the middle of a round: the form fits the new shape, the exercise and the
// points stay, and taps reach the controls at their new places.
async function turned(page, url, screen) {
  const learner = await open(page, url, screen);
  await fitted(page, screen);
  await answerRight(learner, await learner.newExercise(() => learner.press('Start')), 1);
  const exercise = await learner.newExercise(() => learner.press('Neue Aufgabe'));
  const before = await page.screenshot({ type: 'png', clip: (await layout(page)).form });

  const across = { ...screen, name: `${screen.name}, turned`, width: screen.height, height: screen.width };
  await show(page, across);
  await fitted(page, across, before);
  assert.equal(await learner.value(fields.points), '1', 'the points after turning');
  assert.deepEqual(await Promise.all([fields.whole, fields.exerciseNumerator, fields.exerciseDenominator]
    .map((name) => learner.value(name))), [exercise.whole, exercise.numerator, exercise.denominator].map(String),
  'the exercise after turning');
  await answerRight(learner, exercise, 2);
}

// The browser moved in the middle of a round, with the cursor in an answer field, to a screen of
// twice the pixels (a laptop's window dragged onto a sharper screen): the form is shown whole and
// sharp at the new ratio.
async function moved(page, url, screen) {
  const learner = await open(page, url, screen);
  await fitted(page, screen);
  await learner.newExercise(() => learner.press('Start'));
  await learner.fill(fields.numerator, '1');
  await learner.waitForText(fields.numerator, '1');
  const before = await page.screenshot({ type: 'png', clip: (await layout(page)).form });
  const sharper = { ...screen, name: `${screen.name}, moved to a screen of twice the pixels`, ratio: screen.ratio * 2 };
  await show(page, sharper);
  await fitted(page, sharper, before);
  await learner.waitForFocus('textbox', fields.numerator);
}

async function main() {
  const failures = [];
  await withPage(pageFolder, async (page, url, pageErrors) => {
    for (const screen of screens) {
      try {
        const learner = await open(page, url, screen);
        await fitted(page, screen);
        if (screen.tablet) assert.deepEqual(await lowControls(learner, screen.ratio), [], `controls lower than 44 CSS pixels on the ${screen.name}`);
        if (screen.touchpad) {
          // Its touchpad clicks on the scaled form where it is shown.
          const start = await learner.place('button', 'Start');
          await learner.newExercise(() => page.mouse.click(start.left + start.width / 2, start.top + start.height / 2));
        }
        console.log(`${screen.name}: the form fits, like the design`);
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
      console.log(`${desktop.name}: moved to a sharper screen, shown sharp`);
    } catch (error) {
      failures.push(`${desktop.name} moved: ${error.message}`);
    }
    assert.deepEqual(pageErrors, [], 'errors thrown in the page');
  });
  assert.deepEqual(failures, []);
}

main().then(() => console.log('The form fits every screen.'), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
