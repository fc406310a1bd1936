// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page as a screen reader meets it, read from Chromium's accessibility tree: the window's
// fields and buttons under their German names, and, after each step of a round played with the
// keyboard alone, its news in the polite live region.
// Usage: node accessibility_tree_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const { waitFor, withPage } = require('./browser');
const { recordProgram, fieldText, newExercise } = require('./page_state');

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
async function tabTo(page, session, name) {
  for (let presses = 0; presses < 20; presses++) {
    if ((await focusedName(page)) === name) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reaches "${name}"`);
}

withPage(pageFolder, async (page, url, pageErrors) => {
  const session = await page.createCDPSession();
  await recordProgram(page);
  await page.setViewport({ width: 800, height: 600 });
  await page.goto(url + 'bruchtrainer.html');
  await waitFor('the window', async () => (await fieldText(page, 'Punkte')) !== undefined, 60);

  const reachable = await controls(session);
  for (const [role, name] of [['textbox', 'Ganze Zahl'], ['textbox', 'Zähler der Aufgabe'],
    ['textbox', 'Nenner der Aufgabe'], ['textbox', 'Zähler deiner Antwort'], ['textbox', 'Nenner deiner Antwort'],
    ['textbox', 'Ergebnis'], ['textbox', 'Punkte'], ['button', 'Start'], ['button', 'Prüfen'],
    ['button', 'Neue Runde'], ['button', 'Beenden'], ['progressbar', 'Fortschritt bis 10 Punkte']]) {
    assert.ok(reachable.some((control) => control.role === role && control.name === name),
      `a ${role} "${name}" among ${JSON.stringify(reachable)}`);
  }
  assert.ok(reachable.some((control) => control.name === 'Prüfen' && control.disabled), '"Prüfen" disabled before "Start"');

  // A round by keyboard alone. "Start": the exercise.
  await tabTo(page, session, 'Start');
  const { whole, numerator, denominator } = await newExercise(page, () => page.keyboard.press('Space'));
  await newsSays(session, /^Aufgabe: \d+ Ganzes? und \d+ \S+\.$/);

  // A wrong answer: the verdict with the points.
  await tabTo(page, session, 'Zähler deiner Antwort');
  await page.keyboard.type('1');
  await tabTo(page, session, 'Nenner deiner Antwort');
  await page.keyboard.type('1');
  await tabTo(page, session, 'Prüfen');
  await page.keyboard.press('Enter');
  await newsSays(session, /^FALSCH\. 0 Punkte\.$/);

  // The solution.
  await tabTo(page, session, 'Zeige Lösung');
  await page.keyboard.press('Enter');
  await newsSays(session, new RegExp(`^Lösung: ${whole * denominator + numerator} über ${denominator}\\.$`));

  // A word for a number: the message box, its text spoken, its button reachable; afterwards the
  // window again.
  await tabTo(page, session, 'Neue Aufgabe');
  await page.keyboard.press('Enter');
  await newsSays(session, /^Aufgabe: /);
  await tabTo(page, session, 'Zähler deiner Antwort');
  await page.keyboard.type('zwei');
  await tabTo(page, session, 'Prüfen');
  await page.keyboard.press('Enter');
  await newsSays(session, /^Bitte nur Zahlen eingeben!$/);
  await waitFor('the box\'s button focused', async () => (await focusedName(page)) === 'OK', 10);
  await page.keyboard.press('Enter');
  // The focus goes back to the button that opened the box, not to the page.
  let focused;
  await waitFor('focus back on "Prüfen"', async () => (focused = await focusedName(page)) === 'Prüfen', 10)
    .catch((error) => { throw new Error(`${error.message}; the focus is on ${JSON.stringify(focused)}`); });

  assert.deepEqual(pageErrors, [], 'errors thrown in the page');
}).then(() => {
  console.log('A screen reader finds the controls and hears each step.');
}, (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
