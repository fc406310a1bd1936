// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Firefox and WebKit, the engines beside Chromium, each behind the driver the learner acts through
// (learner.js): Firefox ESR driven by puppeteer-core over WebDriver BiDi, WebKitGTK's MiniBrowser
// over classic WebDriver through WebKitWebDriver, which draws on a virtual screen (Xvfb), as it
// would on a desktop (display.js). Both run with the test's own home, folders and session bus
// (tests/isolated.py). Every process is stopped by its process id with what it started.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { freePort, startServer, stop } = require('./browser');
const { startDisplay } = require('./display');
const { puppeteerDriver } = require('./learner');
const { stopGroup, waitFor } = require('./processes');

// The test's environment (tests/isolated.py) on the virtual screen.
function environment(display) {
  return { ...process.env, DISPLAY: display };
}

// Firefox ESR with the preferences given, its profile a fresh folder in the temporary folder, as
// a driver for the learner (learner.js), with stop(). Headless, as the page needs no more of a
// desktop. The page is a tab of its own: in the tab Firefox opens with, keys reach the page but
// do not press a focused button (Enter, Space). It looks for add-ons in the profile alone: the
// system's folders, which the page needs nothing from, take it most of a second to search.
async function startFirefox(preferences = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX,
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: {
      'browser.shell.checkDefaultBrowser': false, 'app.update.enabled': false, 'extensions.enabledScopes': 0,
      ...preferences,
    },
  });
  const stop = async () => {
    await stopGroup(browser.process().pid);
    fs.rmSync(profile, { recursive: true, force: true });
  };
  try {
    const page = await browser.newPage();
    return { ...puppeteerDriver(page, 'Firefox ESR'), stop };
  } catch (error) {
    await stop();
    throw error;
  }
}

// Runs in the page: whether a screen reader can reach the element: shown, not inert, and inside
// the modal dialog while one is open.
function reachableInPage(id) {
  const element = document.getElementById(id);
  const modal = document.querySelector('dialog:modal');
  return element.checkVisibility() && !element.closest('[inert]') && (!modal || modal.contains(element));
}

// WebKitGTK's MiniBrowser through WebKitWebDriver, on the display, as a driver for the learner.
// Classic WebDriver finds no element by its accessible role and name, but tells each element's
// as WebKit's accessibility computes them (computedrole, computedlabel): the candidates are asked
// one by one. Each tab's driver turns the session to its own tab before each command.
async function startWebKit(display) {
  const port = await freePort();
  // The driver leads a process group with the browser it starts.
  const driver = spawn(process.env.WEBKIT_WEBDRIVER, [`--port=${port}`],
    { env: environment(display), stdio: 'ignore', detached: true });
  const stop = () => stopGroup(driver.pid);
  try {
    const base = `http://127.0.0.1:${port}`;
    await waitFor('WebKitWebDriver', () => fetch(`${base}/status`).then((answer) => answer.ok, () => false), 30);
    const command = async (method, route, body) => {
      const answer = await fetch(`${base}${route}`, {
        method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body) });
      const { value } = await answer.json();
      if (!answer.ok) throw new Error(`WebDriver ${route}: ${value.error}: ${value.message}`);
      return value;
    };
    const { sessionId } = await command('POST', '/session', { capabilities: { alwaysMatch: {
      'webkitgtk:browserOptions': { binary: process.env.MINIBROWSER, args: ['--automation'] } } } });
    const session = `/session/${sessionId}`;
    let current = await command('GET', `${session}/window`);
    const tab = (handle) => {
      const inTab = async (method, route, body) => {
        if (current !== handle) {
          await command('POST', `${session}/window`, { handle });
          current = handle;
        }
        return command(method, `${session}${route}`, body);
      };
      return webKitDriver(inTab, {
        newTab: async () => tab((await command('POST', `${session}/window/new`, { type: 'tab' })).handle),
        // The session turns to the tab for each command: a learner sees the tab it acts in.
        front: () => inTab('GET', '/window'),
        close: () => inTab('DELETE', '/window'),
        stop,
      });
    };
    return tab(current);
  } catch (error) {
    await stop();
    throw error;
  }
}

// The driver of one of WebKit's tabs, whose commands go through command(method, route, body).
function webKitDriver(command, more) {
  const keys = (values) => command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard',
    actions: values.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }] });
  const specialKeys = { Enter: '\uE007', Tab: '\uE004', Escape: '\uE00C', Backspace: '\uE003', Delete: '\uE017',
    Home: '\uE011', End: '\uE010', ArrowLeft: '\uE012', ArrowRight: '\uE014', Shift: '\uE008', Control: '\uE009' };
  const key = (name) => specialKeys[name] ?? name;
  const evaluate = (fn, ...args) => command('POST', '/execute/sync',
    { script: `return (${fn}).apply(null, arguments);`, args });
  return {
    engine: 'WebKitGTK',
    goto: (url) => command('POST', '/url', { url }),
    reload: () => command('POST', '/refresh', {}),
    evaluate,
    async idByRole(role, name) {
      const candidates = await command('POST', '/elements',
        { using: 'css selector', value: 'button, input, progress, dialog, [role]' });
      for (const reference of candidates) {
        const element = `/element/${Object.values(reference)[0]}`;
        // WebKit computes no role for an element out of reach.
        const id = await command('GET', `${element}/property/id`);
        if (!id || !(await evaluate(reachableInPage, id))) continue;
        if ((await command('GET', `${element}/computedrole`)) !== role) continue;
        if ((await command('GET', `${element}/computedlabel`)) === name) return id;
      }
      return null;
    },
    click: (x, y) => command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse',
      parameters: { pointerType: 'mouse' }, actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] }),
    type: (text) => keys([...text]),
    press: (name, modifier) => (modifier ? command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard',
      actions: [{ type: 'keyDown', value: key(modifier) }, { type: 'keyDown', value: key(name) },
        { type: 'keyUp', value: key(name) }, { type: 'keyUp', value: key(modifier) }] }] }) : keys([key(name)])),
    screenshot: async () => Buffer.from(await command('GET', '/screenshot'), 'base64'),
    ...more,
  };
}

// Runs test(display, url) with what the engines need around them: the page served and a virtual
// screen for WebKit. Both are stopped afterwards.
async function withOtherEngines(pageFolder, test) {
  let server;
  let display;
  try {
    server = await startServer(pageFolder);
    display = await startDisplay();
    await test(display.display, server.url);
  } finally {
    if (display) await stopGroup(display.pid);
    if (server) stop(server.pid);
  }
}

module.exports = { startFirefox, startWebKit, withOtherEngines };
