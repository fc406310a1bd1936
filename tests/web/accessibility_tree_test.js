// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page as a screen reader meets it, read from Chromium's accessibility tree: the window's
// fields and buttons under the desktop's names and descriptions; after each step of a round played
// with the keyboard alone, its news in the polite live region; the message box as a modal dialog.
// Usage: node accessibility_tree_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const { waitFor, withPage } = require('./browser');
const { Learner, puppeteerDriver } = require('./learner');

const pageFolder = process.argv[2];

// The accessibility tree as a screen reader gets it: nodes by id, each with its role, name,
// description, value, children and properties.
async function tree(session) {
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  return new Map(nodes.map((node) => [node.nodeId, node]));
}

function text(node, nodes) {
  if (node.role?.value === 'StaticText') return node.name?.value ?? '';
  return (node.childIds ?? []).map((id) => nodes.get(id)).filter(Boolean).map((child) => text(child, nodes)).join('');
}

// What the polite live regions say now.
async function liveNews(session) {
  const nodes = await tree(session);
  return [...nodes.values()]
    .filter((node) => node.properties?.some((property) => property.name === 'live' && property.value.value === 'polite'))
    .map((node) => text(node, nodes)).filter((said) => said !== '');
}

// The controls a screen reader can reach: role and name, with the description and whether usable.
async function controls(session) {
  const nodes = await tree(session);
  return [...nodes.values()]
    .filter((node) => !node.ignored && ['button', 'textbox', 'progressbar'].includes(node.role?.value))
    .map((node) => ({
      role: node.role.value,
      name: node.name?.value,
      description: node.description?.value ?? '',
      disabled: node.properties?.some((property) => property.name === 'disabled' && property.value.value) ?? false,
    }));
}

// The name of the control that has the keyboard focus, as the accessibility tree gives it.
async function focusedName(page) {
  const focused = await page.evaluateHandle(() => document.activeElement);
  return (await page.accessibility.snapshot({ root: focused, interestingOnly: false }))?.name;
}

async function newsSays(session, pattern) {
  let said;
  await waitFor(`news ${pattern}`, async () => {
    said = await liveNews(session);
    return said.some((news) => pattern.test(news));
  }, 10).catch((error) => {
    throw new Error(`${error.message}; the live region says ${JSON.stringify(said)}`);
  });
}

// Moves the keyboard focus with Tab until the control of that name has it.
async function tabTo(page, name) {
  for (let presses = 0; presses < 20; presses++) {
    if ((await focusedName(page)) === name) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reaches "${name}"`);
}

// The open dialogs: role, name, description and whether modal.
async function dialogs(session) {
  const nodes = await tree(session);
  return [...nodes.values()].filter((node) => !node.ignored && ['dialog', 'alertdialog'].includes(node.role?.value))
    .map((node) => ({ role: node.role.value, name: node.name?.value, description: node.description?.value ?? '',
      modal: node.properties?.some((property) => property.name === 'modal' && property.value.value) ?? false }));
}

const hint = {
  numerator: 'Der Zähler der Bruchzahl, die der gemischten Zahl gleich ist.',
  denominator: 'Der Nenner der Bruchzahl, die der gemischten Zahl gleich ist.',
  solution: 'Schreibt die richtige Antwort in die Antwortfelder.',
};

withPage(pageFolder, async (page, url, pageErrors) => {
  const session = await page.createCDPSession();
  await page.setViewport({ width: 800, height: 600 });
  const learner = new Learner(puppeteerDriver(page, 'Chromium'));
  await learner.open(url);

  // Every control under the desktop's accessible name and with its description; before "Start"
  // the answer fields tell that there is no exercise yet.
  const noExercise = 'Noch keine Aufgabe: Start zeigt eine.';
  const reachable = await controls(session);
  for (const expected of [
    { role: 'textbox', name: 'Ganze Zahl', description: 'Der ganze Teil der gemischten Zahl' },
    { role: 'textbox', name: 'Zähler der Aufgabe', description: '' },
    { role: 'textbox', name: 'Nenner der Aufgabe', description: '' },
    { role: 'textbox', name: 'Zähler deiner Antwort', description: `${noExercise} ${hint.numerator}` },
    { role: 'textbox', name: 'Nenner deiner Antwort', description: `${noExercise} ${hint.denominator}` },
    { role: 'textbox', name: 'Ergebnis', description: 'Richtig oder FALSCH, nachdem du deine Antwort geprüft hast' },
    { role: 'textbox', name: 'Punkte', description: 'Deine Punkte in dieser Runde, 10 Punkte beenden sie' },
    { role: 'button', name: 'Start', description: '' },
    { role: 'button', name: 'Prüfen', description: '', disabled: true },
    { role: 'button', name: 'Neue Runde', description: '' },
    { role: 'button', name: 'Beenden', description: '' },
    { role: 'progressbar', name: 'Fortschritt bis 10 Punkte', description: '' },
  ]) {
    const found = reachable.find((control) => control.role === expected.role && control.name === expected.name);
    assert.deepEqual(found, { disabled: false, ...expected }, `the ${expected.role} "${expected.name}" among ${JSON.stringify(reachable)}`);
  }
  assert.ok(!reachable.some((control) => control.name === 'Zeige Lösung'), '"Zeige Lösung" reachable before "Start"');

  // A round by keyboard alone. "Start": the exercise, in the news and in the answer fields'
  // descriptions.
  await tabTo(page, 'Start');
  const { news, solution, denominator } = await learner.newExercise(() => page.keyboard.press('Space'));
  await newsSays(session, /^Aufgabe: \d+ Ganzes? und \d+ \S+\.$/);
  assert.equal((await learner.state('textbox', 'Zähler deiner Antwort')).description, `${news} ${hint.numerator}`);

  // A wrong answer: the verdict with the points, in the news and on "Neue Aufgabe".
  await tabTo(page, 'Zähler deiner Antwort');
  await page.keyboard.type('1');
  await tabTo(page, 'Nenner deiner Antwort');
  await page.keyboard.type('1');
  await tabTo(page, 'Prüfen');
  await page.keyboard.press('Enter');
  await newsSays(session, /^FALSCH\. 0 Punkte\.$/);
  assert.equal((await learner.state('button', 'Neue Aufgabe')).description, 'FALSCH. 0 Punkte.');
  assert.equal((await learner.state('button', 'Zeige Lösung')).description, `FALSCH. 0 Punkte. ${hint.solution}`);

  // The solution.
  await tabTo(page, 'Zeige Lösung');
  await page.keyboard.press('Enter');
  await newsSays(session, new RegExp(`^Lösung: ${solution} über ${denominator}\\.$`));

  // A word for a number: the message box, a modal dialog named with the program's title and
  // described by its text, its "OK" focused, the form behind it out of reach; afterwards the
  // focus is back on the button that opened it.
  await tabTo(page, 'Neue Aufgabe');
  await page.keyboard.press('Enter');
  await newsSays(session, /^Aufgabe: /);
  await tabTo(page, 'Zähler deiner Antwort');
  await page.keyboard.type('zwei');
  await tabTo(page, 'Prüfen');
  await page.keyboard.press('Enter');
  let open;
  await waitFor('the box in the tree', async () => (open = await dialogs(session)).length > 0, 10);
  assert.deepEqual(open.map((dialog) => ({ ...dialog, role: undefined })),
    [{ role: undefined, name: 'Bruchtrainer', description: 'Bitte nur Zahlen eingeben!', modal: true }]);
  await waitFor('the box\'s button focused', async () => (await focusedName(page)) === 'OK', 10);
  const behind = (await controls(session)).filter((control) => control.name !== 'OK');
  assert.deepEqual(behind, [], 'controls a screen reader reaches behind the box');
  await page.keyboard.press('Enter');
  let focused;
  await waitFor('focus back on "Prüfen"', async () => (focused = await focusedName(page)) === 'Prüfen', 10)
    .catch((error) => { throw new Error(`${error.message}; the focus is on ${JSON.stringify(focused)}`); });
  assert.deepEqual(await dialogs(session), [], 'dialogs after Enter');

  assert.deepEqual(pageErrors, [], 'errors thrown in the page');
}).then(() => {
  console.log('A screen reader finds the controls and hears each step.');
}, (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
