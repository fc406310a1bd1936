// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// A learner at the page, in any of the browsers the tests drive. Controls are found as a screen
// reader finds them, by role and accessible name, through the browser's own accessibility
// computation; the learner presses them with the mouse or by touch, types or inserts text as an
// on-screen keyboard does, waits for what the page shows and answers the message box. Every test
// of the page acts through this one module.
//
// An engine is reached through a driver: { engine, goto(url), reload(), evaluate(fn, ...args),
// idByRole(role, name), click(x, y), tap(x, y), type(text), press(key, modifier),
// insertText(text), screenshot(), newTab(), front(), close() }; newTab() resolves to the driver of
// a new page in a tab of its own, front() brings the driver's tab to the front, as a learner's
// click on it does, close() closes the driver's page. puppeteerDriver() makes one for
// Chromium and Firefox; other_engines.js makes one for WebKitGTK. Elements are handed between the driver and the page
// by their id: every element the page draws from the form carries its control's name as id.
'use strict';

const { spawnSync } = require('node:child_process');
const { waitFor } = require('./processes');

const pageFile = 'bruchtrainer.html';
// How long a step of the program may take to show, in seconds.
const stepSeconds = 10;
// The message box carries the program's title.
const boxTitle = 'Bruchtrainer';

// The answer fields, the exercise's fields and the others, by their accessible names.
const fields = {
  whole: 'Ganze Zahl',
  exerciseNumerator: 'Zähler der Aufgabe',
  exerciseDenominator: 'Nenner der Aufgabe',
  numerator: 'Zähler deiner Antwort',
  denominator: 'Nenner deiner Antwort',
  verdict: 'Ergebnis',
  points: 'Punkte',
};

// The selector puppeteer resolves through the browser's accessibility tree (Chromium's over the
// DevTools protocol, Firefox's over WebDriver BiDi): only what a screen reader can reach.
function ariaSelector(role, name) {
  return `::-p-aria([name=${JSON.stringify(name)}][role=${JSON.stringify(role)}])`;
}

// A key (puppeteer's names) on a puppeteer keyboard, with a modifier held if given.
async function pressKey(keyboard, key, modifier) {
  if (modifier) await keyboard.down(modifier);
  await keyboard.press(key);
  if (modifier) await keyboard.up(modifier);
}

// The driver of a puppeteer page: Chromium, or Firefox over WebDriver BiDi. Chromium inserts
// text as an on-screen keyboard does, over the DevTools protocol.
function puppeteerDriver(page, engine) {
  let session;
  return {
    engine,
    page,
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    async idByRole(role, name) {
      const element = await page.$(ariaSelector(role, name));
      if (!element) return null;
      try {
        return await element.evaluate((found) => found.id);
      } finally {
        await element.dispose();
      }
    },
    click: (x, y) => page.mouse.click(x, y),
    tap: (x, y) => page.touchscreen.tap(x, y),
    type: (text) => page.keyboard.type(text),
    press: (key, modifier) => pressKey(page.keyboard, key, modifier),
    async insertText(text) {
      session ??= await page.createCDPSession();
      await session.send('Input.insertText', { text });
    },
    screenshot: (clip) => page.screenshot({ type: 'png', ...(clip && { clip, captureBeyondViewport: false }) }),
    newTab: async () => puppeteerDriver(await page.browser().newPage(), engine),
    front: () => page.bringToFront(),
    close: () => page.close(),
  };
}

// Runs in the page: from now on window.heardNews holds every text the program's live region
// (the status only heard, not the status line) takes, in order, as a screen reader hears a polite
// live region: each change once made.
function listenToNews() {
  if (window.heardNews) return;
  window.heardNews = [];
  const region = document.querySelector('[role=status].visually-hidden');
  const take = () => {
    const text = region.textContent.trim();
    if (text !== '') window.heardNews.push(text);
  };
  new MutationObserver(take).observe(region, { childList: true, characterData: true, subtree: true });
}

class Learner {
  // hand: 'mouse' (clicks and the keyboard) or 'touch' (taps and an on-screen keyboard).
  constructor(driver, { hand = 'mouse' } = {}) {
    this.driver = driver;
    this.hand = hand;
  }

  // Opens the page at the server's url (or the file given there, '' for the folder's own address)
  // and waits until the program runs.
  async open(url, file = pageFile) {
    await this.driver.goto(url + file);
    await this.running();
  }

  // Loads the page again, as a learner's reload does, and waits until the program runs.
  async reload() {
    await this.driver.reload();
    await this.running();
  }

  // Waits until the program runs: until "Start" can be reached, which it cannot while the form is
  // inert.
  async running() {
    await this.find('button', 'Start', 60);
    await this.driver.evaluate(listenToNews);
  }

  // The id of the control of that role and accessible name, once a screen reader can reach it.
  async find(role, name, seconds = stepSeconds) {
    let id = null;
    await waitFor(`a ${role} "${name}"`, async () => (id = await this.driver.idByRole(role, name)) !== null, seconds);
    return id;
  }

  // Whether a screen reader can reach a control of that role and name now.
  async reachable(role, name) {
    return (await this.driver.idByRole(role, name)) !== null;
  }

  // The control's place in the page's CSS pixels: { left, top, width, height }.
  async place(role, name) {
    const id = await this.find(role, name);
    return this.driver.evaluate((wanted) => {
      const { left, top, width, height } = document.getElementById(wanted).getBoundingClientRect();
      return { left, top, width, height };
    }, id);
  }

  // A click or a tap, by this learner's hand, on the middle of the control.
  async hit(role, name) {
    const { left, top, width, height } = await this.place(role, name);
    const [x, y] = [left + width / 2, top + height / 2];
    await (this.hand === 'touch' ? this.driver.tap(x, y) : this.driver.click(x, y));
  }

  // Presses the button of that name.
  async press(name) {
    await this.hit('button', name);
  }

  // Puts the focus into the field of that name and makes its text the given one: with the
  // mouse, a click, Ctrl+A and typing over what was there; by touch, a tap and the text inserted
  // whole at the end of what was there, as an on-screen keyboard inserts a word.
  async fill(name, text) {
    await this.hit('textbox', name);
    await this.waitForFocus('textbox', name);
    if (this.hand === 'touch') {
      await this.driver.insertText(text);
    } else {
      await this.driver.press('a', 'Control');
      await this.driver.type(text);
    }
  }

  // A key, with a modifier held if given (puppeteer's names: 'Enter', 'Tab', 'a', 'Shift').
  async key(key, modifier) {
    await this.driver.press(key, modifier);
  }

  // What the control shows and its state: { text (a field's value, a button's caption), disabled,
  // colour (CSS), description, focused }.
  async state(role, name) {
    const id = await this.find(role, name);
    return this.driver.evaluate((wanted) => {
      const element = document.getElementById(wanted);
      const described = element.getAttribute('aria-describedby');
      return {
        text: element.tagName === 'INPUT' ? element.value : element.tagName === 'PROGRESS' ? String(element.value) : element.textContent,
        disabled: element.disabled === true,
        colour: getComputedStyle(element).color,
        description: described ? document.getElementById(described).textContent : '',
        focused: document.activeElement === element,
      };
    }, id);
  }

  // The text of the field of that name.
  async value(name) {
    return (await this.state('textbox', name)).text;
  }

  // Waits until check(state) holds for the control; says what it saw last when it does not.
  async waitForState(role, name, what, check, seconds = stepSeconds) {
    let seen;
    await waitFor(`${what} (${role} "${name}")`, async () => check(seen = await this.state(role, name)), seconds)
      .catch((error) => { throw new Error(`${error.message}; it shows ${JSON.stringify(seen)}`); });
    return seen;
  }

  // Waits until the field of that name shows the text.
  async waitForText(name, text, seconds = stepSeconds) {
    return this.waitForState('textbox', name, JSON.stringify(text), (state) => state.text === text, seconds);
  }

  // Waits until the control of that role and name has the keyboard focus.
  async waitForFocus(role, name, seconds = stepSeconds) {
    return this.waitForState(role, name, 'the focus', (state) => state.focused, seconds);
  }

  // Every text the live region has taken since the page opened.
  news() {
    return this.driver.evaluate(() => window.heardNews);
  }

  // Does step() and returns the exercise it brought, { news, whole, numerator, denominator,
  // solution }: once the live region has announced an exercise since ("Aufgabe: 2 Ganze und 3
  // Fünftel.", after the points for "Neue Runde") and the exercise's fields show the numbers the
  // last such news names.
  async newExercise(step) {
    const before = (await this.news()).length;
    await step();
    let exercise;
    await waitFor('a new exercise, announced and shown', async () => {
      const heard = (await this.news()).slice(before);
      const at = heard.findLastIndex((news) => news.includes('Aufgabe: '));
      if (at < 0) return false;
      const [whole, numerator, denominator] = await Promise.all([fields.whole, fields.exerciseNumerator,
        fields.exerciseDenominator].map(async (name) => Number(await this.value(name))));
      exercise = { news: heard[at], whole, numerator, denominator, solution: whole * denominator + numerator };
      const said = /Aufgabe: (\d+) Ganzes? und (\d+) /.exec(heard[at]);
      return said !== null && Number(said[1]) === whole && Number(said[2]) === numerator && denominator > 1;
    }, stepSeconds).catch((error) => { throw new Error(`${error.message}: ${JSON.stringify(exercise)}`); });
    return exercise;
  }

  // Types an answer into both answer fields and presses "Prüfen".
  async answer(numerator, denominator) {
    await this.fill(fields.numerator, String(numerator));
    await this.waitForText(fields.numerator, String(numerator));
    await this.fill(fields.denominator, String(denominator));
    await this.waitForText(fields.denominator, String(denominator));
    await this.press('Prüfen');
  }

  // The open message box as a screen reader meets it, { title, text, modal }, or null while none
  // is open: a dialog, or an alert dialog (which screen readers read out whole when it opens).
  async box() {
    const id = await this.driver.idByRole('alertdialog', boxTitle) ?? await this.driver.idByRole('dialog', boxTitle);
    if (id === null) return null;
    return this.driver.evaluate((wanted) => {
      const dialog = document.getElementById(wanted);
      const text = (attribute) => dialog.getAttribute(attribute).split(/\s+/)
        .map((part) => document.getElementById(part).textContent).join(' ');
      return { title: text('aria-labelledby'), text: text('aria-describedby'), modal: dialog.matches(':modal') };
    }, id);
  }

  // Waits for the message box with that text.
  async waitForBox(text, seconds = stepSeconds) {
    let seen;
    await waitFor(`the message box "${text}"`, async () => (seen = await this.box())?.text === text, seconds)
      .catch((error) => { throw new Error(`${error.message}; seen ${JSON.stringify(seen)}`); });
    return seen;
  }

  // Waits for the message box with that text and answers it: by 'OK' (its button pressed by
  // this learner's hand), 'Enter' or 'Escape'; resolves once it has closed.
  async answerBox(text, how = 'OK') {
    await this.waitForBox(text);
    if (how === 'OK') await this.hit('button', 'OK');
    else await this.key(how);
    await waitFor(`the message box "${text}" closed by ${how}`, async () => (await this.box()) === null, stepSeconds);
  }

  // How many of the control's pixels, as the page shows it, lie near the colour [r, g, b].
  async pixelsOfColour(role, name, colour) {
    const { left, top, width, height } = await this.place(role, name);
    const png = await this.driver.screenshot({ x: left, y: top, width, height });
    const raw = spawnSync('convert', ['png:-', '-depth', '8', 'rgb:-'], { input: png, maxBuffer: 1 << 26 });
    if (raw.status !== 0) throw new Error(String(raw.stderr));
    let count = 0;
    for (let at = 0; at < raw.stdout.length; at += 3) {
      if ([0, 1, 2].every((c) => Math.abs(raw.stdout[at + c] - colour[c]) < 40)) count++;
    }
    return count;
  }

  // The page's status line.
  status() {
    return this.driver.evaluate(() => document.querySelector('#status').textContent);
  }
}

module.exports = { Learner, fields, pageFile, puppeteerDriver, waitFor };
