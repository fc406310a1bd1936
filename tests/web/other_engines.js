// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Firefox and WebKit, the engines beside Chromium, each behind the same few calls a round needs:
// Firefox ESR driven by puppeteer-core over WebDriver BiDi, WebKitGTK's MiniBrowser over classic
// WebDriver through WebKitWebDriver. Both draw on a virtual screen (Xvfb), as they would on a
// desktop (display.js). Every process is stopped by its process id with what it started; profiles
// and caches go into scratch.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { freePort, startServer, stop } = require('./browser');
const { startDisplay, startBrowsersBus } = require('./display');
const { listenNow } = require('./page_state');
const { stopGroup, waitFor } = require('./processes');

// A home, XDG folders and temporary files in scratch; the display and the session bus's address
// (display.js).
function environment(scratch, display, bus) {
  fs.mkdirSync(scratch, { recursive: true, mode: 0o700 });
  return { ...process.env, HOME: scratch, TMPDIR: scratch, XDG_CACHE_HOME: scratch, XDG_CONFIG_HOME: scratch,
    XDG_DATA_HOME: scratch, XDG_RUNTIME_DIR: scratch, DISPLAY: display, DBUS_SESSION_BUS_ADDRESS: bus };
}

// Firefox ESR with the preferences given, as { engine, stop, ... } with the calls of a round.
// goto() listens to the program once the page has loaded (page_state.js).
// A key (puppeteer's names) on a puppeteer keyboard, with a modifier held if given.
async function pressKey(keyboard, key, modifier) {
  if (modifier) await keyboard.down(modifier);
  await keyboard.press(key);
  if (modifier) await keyboard.up(modifier);
}

async function startFirefox(scratch, display, bus, preferences = {}) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX,
    headless: false,
    userDataDir: path.join(scratch, 'profile'),
    env: environment(scratch, display, bus),
    extraPrefsFirefox: { 'browser.shell.checkDefaultBrowser': false, 'app.update.enabled': false, ...preferences },
  });
  const stop = () => stopGroup(browser.process().pid);
  try {
    const page = (await browser.pages())[0] ?? await browser.newPage();
    return {
      engine: 'Firefox ESR',
      goto: async (url) => {
        await page.goto(url);
        await listenNow(page);
      },
      evaluate: (fn, ...args) => page.evaluate(fn, ...args),
      click: (x, y) => page.mouse.click(x, y),
      type: (text) => page.keyboard.type(text),
      press: (key, modifier) => pressKey(page.keyboard, key, modifier),
      screenshot: () => page.screenshot({ type: 'png' }),
      stop,
    };
  } catch (error) {
    await stop();
    throw error;
  }
}

// WebKitGTK's MiniBrowser through WebKitWebDriver, with a display.
async function startWebKit(scratch, display, bus) {
  const port = await freePort();
  // The driver leads a process group with the browser it starts.
  const driver = spawn(process.env.WEBKIT_WEBDRIVER, [`--port=${port}`],
    { env: environment(scratch, display, bus), stdio: 'ignore', detached: true });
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
    const keys = (values) => command('POST', `${session}/actions`, { actions: [{ type: 'key', id: 'keyboard',
      actions: values.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }] });
    const specialKeys = { Enter: '\uE007', Tab: '\uE004', Backspace: '\uE003', Delete: '\uE017', Home: '\uE011',
      End: '\uE010', ArrowLeft: '\uE012', ArrowRight: '\uE014', Shift: '\uE008', Control: '\uE009' };
    const key = (name) => specialKeys[name] ?? name;
    const evaluate = (fn, ...args) => command('POST', `${session}/execute/sync`,
      { script: `return (${fn}).apply(null, arguments);`, args });
    return {
      engine: 'WebKitGTK',
      goto: async (url) => {
        await command('POST', `${session}/url`, { url });
        await listenNow({ evaluate });
      },
      evaluate,
      click: (x, y) => command('POST', `${session}/actions`, { actions: [{ type: 'pointer', id: 'mouse',
        parameters: { pointerType: 'mouse' }, actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
          { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] }),
      type: (text) => keys([...text]),
      press: (name, modifier) => (modifier ? command('POST', `${session}/actions`, { actions: [{ type: 'key', id: 'keyboard',
        actions: [{ type: 'keyDown', value: key(modifier) }, { type: 'keyDown', value: key(name) },
          { type: 'keyUp', value: key(name) }, { type: 'keyUp', value: key(modifier) }] }] }) : keys([key(name)])),
      screenshot: async () => Buffer.from(await command('GET', `${session}/screenshot`), 'base64'),
      stop,
    };
  } catch (error) {
    await stop();
    throw error;
  }
}

// Runs test(on, url) with what both engines need around them: the page served, a virtual screen,
// the browsers' session bus and a scratch folder; on(folder) gives the first arguments of
// startFirefox and startWebKit for a profile in that folder. Everything is stopped afterwards,
// and scratch is removed only then.
async function withOtherEngines(pageFolder, test) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bruchtrainer-engines-'));
  let server;
  let display;
  let bus;
  try {
    server = await startServer(pageFolder);
    display = await startDisplay();
    bus = await startBrowsersBus(scratch);
    await test((folder) => [path.join(scratch, folder), display.display, bus.address], server.url);
  } finally {
    if (bus) await stopGroup(bus.pid);
    if (display) await stopGroup(display.pid);
    if (server) stop(server.pid);
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

module.exports = { pressKey, startFirefox, startWebKit, withOtherEngines };
