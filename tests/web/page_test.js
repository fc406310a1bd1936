// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page as a learner meets it on a desktop: served from a folder on 127.0.0.1, opened in
// headless Chromium, the form at its designed size at the top-left looking like its design, and
// a whole round played with the mouse and the keyboard: a wrong answer, the solution, a right
// one, the message box for a word (modal: the form takes no input until Enter or Escape closes
// it, and the focus comes back), ten points and the goal's box (the program goes on only after
// its "OK"), "Beenden", and a reload.
// Usage: node page_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { withPage } = require('./browser');
const { compareWithDesign, form } = require('./like_the_design');
const { Learner, fields, puppeteerDriver, waitFor } = require('./learner');

const pageFolder = process.argv[2];
const red = [255, 0, 0];
const green = [0, 128, 0];

// Resolves once the form shows at the top-left at its designed size, like its design; the
// picture is left in a file when it does not.
async function likeTheDesign(page) {
  let place;
  let compared;
  let picture;
  await waitFor('the form like its design', async () => {
    place = await page.$eval('#Form1', (element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    });
    if (place.x !== 0 || place.y !== 0 || place.width !== form.width || place.height !== form.height) return false;
    picture = await page.screenshot({ type: 'png', clip: place });
    compared = compareWithDesign(picture);
    return compared.differences.length === 0;
  }, 20).catch((error) => {
    if (picture) fs.writeFileSync('page-form.png', picture);
    throw new Error(`${error.message}: at ${JSON.stringify(place)}, ${JSON.stringify(compared?.differences)} (page-form.png)`);
  });
}

// The text of the form's element of that id, read while the form is inert and out of a screen
// reader's reach.
function shownBehindTheBox(page, id) {
  return page.$eval(`#${id}`, (element) => (element.tagName === 'BUTTON' ? element.textContent : String(element.value)));
}

async function play(page, url) {
  await page.setViewport({ width: 800, height: 600 });
  const learner = new Learner(puppeteerDriver(page, 'Chromium'));
  await learner.open(url);
  assert.equal(await page.title(), 'Bruchtrainer');
  await likeTheDesign(page);

  // The notices of everything the page carries, one link away.
  const notices = await page.$eval('#licences', async (link) => (await fetch(link.href)).text());
  assert.match(notices, /^Bruchtrainer .*: Lizenzen und Hinweise$/m);

  // Before "Start": nothing to check, no solution to show.
  assert.equal((await learner.state('button', 'Prüfen')).disabled, true, '"Prüfen" before "Start"');
  assert.equal(await learner.reachable('button', 'Zeige Lösung'), false, '"Zeige Lösung" before "Start"');

  // A wrong answer: "FALSCH" in red, no point, the solution offered and shown.
  let exercise = await learner.newExercise(() => learner.press('Start'));
  assert.equal((await learner.state('button', 'Neue Aufgabe')).disabled, true, '"Neue Aufgabe" while an exercise is open');
  await learner.answer(exercise.solution + 1, exercise.denominator);
  const wrong = await learner.waitForText(fields.verdict, 'FALSCH');
  assert.equal(wrong.colour, 'rgb(255, 0, 0)');
  assert.ok(await learner.pixelsOfColour('textbox', fields.verdict, red) > 20, 'red pixels in the verdict');
  await learner.waitForText(fields.points, '0');
  await learner.press('Zeige Lösung');
  await learner.waitForText(fields.numerator, String(exercise.solution));
  await learner.waitForText(fields.denominator, String(exercise.denominator));
  await waitFor('"Zeige Lösung" gone', async () => !(await learner.reachable('button', 'Zeige Lösung')), 10);
  assert.equal((await learner.state('button', 'Prüfen')).disabled, true, '"Prüfen" after the solution');

  // A right answer: "Richtig" in green and a point, in the field and the bar.
  exercise = await learner.newExercise(() => learner.press('Neue Aufgabe'));
  await learner.waitForText(fields.verdict, '');
  await learner.answer(exercise.solution, exercise.denominator);
  const right = await learner.waitForText(fields.verdict, 'Richtig');
  assert.equal(right.colour, 'rgb(0, 128, 0)');
  assert.ok(await learner.pixelsOfColour('textbox', fields.verdict, green) > 20, 'green pixels in the verdict');
  await learner.waitForText(fields.points, '1');
  assert.equal((await learner.state('progressbar', 'Fortschritt bis 10 Punkte')).text, '1');

  // A word for a number: the box, captioned with the program's title, modal, its "OK" focused.
  // The form takes no click and no key while it is open; Escape closes it, and so does Enter; the
  // focus comes back to "Prüfen", which opened it.
  exercise = await learner.newExercise(() => learner.press('Neue Aufgabe'));
  await learner.fill(fields.numerator, 'zwei');
  await learner.fill(fields.denominator, String(exercise.denominator));
  const newRound = await learner.place('button', 'Neue Runde');
  await learner.press('Prüfen');
  const box = await learner.waitForBox('Bitte nur Zahlen eingeben!');
  assert.deepEqual(box, { title: 'Bruchtrainer', text: 'Bitte nur Zahlen eingeben!', modal: true });
  await learner.waitForFocus('button', 'OK');
  await page.mouse.click(newRound.left + newRound.width / 2, newRound.top + newRound.height / 2);
  await page.keyboard.type('5');
  assert.notEqual(await learner.box(), null, 'the box after a click beside it');
  assert.equal(await shownBehindTheBox(page, 'Edit7'), '1', 'the points after a click on "Neue Runde" behind the box');
  assert.equal(await shownBehindTheBox(page, 'Edit4'), 'zwei', 'the answer after typing behind the box');
  await learner.answerBox('Bitte nur Zahlen eingeben!', 'Escape');
  await learner.waitForFocus('button', 'Prüfen');
  assert.equal((await learner.state('button', 'Prüfen')).disabled, false, '"Prüfen" after the box');
  await learner.key('Enter');
  await learner.waitForFocus('button', 'OK');
  await learner.answerBox('Bitte nur Zahlen eingeben!', 'Enter');
  await learner.waitForFocus('button', 'Prüfen');
  await learner.waitForText(fields.numerator, 'zwei');

  // Ten right answers from a new round: the goal's box. Behind it the round is not yet reset:
  // the program goes on only after "OK", and then the drill is ready for the next round.
  exercise = await learner.newExercise(() => learner.press('Neue Runde'));
  for (let points = 1; points <= 10; points++) {
    await learner.answer(exercise.solution, exercise.denominator);
    if (points === 10) break;
    await learner.waitForText(fields.points, String(points));
    exercise = await learner.newExercise(() => learner.press('Neue Aufgabe'));
  }
  await learner.waitForBox('Du hast es geschafft, 10 Versuche');
  assert.deepEqual(await Promise.all(['Button1', 'Edit6', 'Edit7', 'ProgressBar1'].map((id) => shownBehindTheBox(page, id))),
    ['Neue Aufgabe', 'Richtig', '10', '10'], 'the form behind the goal\'s box');
  await learner.answerBox('Du hast es geschafft, 10 Versuche', 'OK');
  assert.equal((await learner.state('button', 'Start')).disabled, false, '"Start" after the goal');
  assert.equal((await learner.state('button', 'Prüfen')).disabled, true, '"Prüfen" after the goal');

  // "Beenden": the drill ends and the page says so; a reload starts it again.
  await learner.press('Beenden');
  await waitFor('the end told', async () => (await learner.status()).includes('Das Übungsprogramm ist beendet.'), 10);
  await waitFor('the form out of reach', async () => !(await learner.reachable('button', 'Start')), 10);
  await page.reload();
  await learner.find('button', 'Start', 60);
  await likeTheDesign(page);
}

withPage(pageFolder, async (page, url, pageErrors) => {
  const consoleErrors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  try {
    await play(page, url);
  } catch (error) {
    fs.writeFileSync('page-failed.png', await page.screenshot({ type: 'png' }));
    throw error;
  }
  assert.deepEqual(pageErrors, [], 'errors thrown in the page');
  assert.deepEqual(consoleErrors, [], 'errors on the console');
}).then(() => {
  console.log('The page works as designed.');
}, (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
