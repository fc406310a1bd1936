// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Firefox and WebKit, the engines beside Chromium, each behind the same few calls a round needs:
// Firefox ESR driven by puppeteer-core over WebDriver BiDi, WebKitGTK's MiniBrowser over classic
// WebDriver through WebKitWebDriver. Both draw on a virtual screen (Xvfb), as they would on a
// desktop. Every process is stopped by its process id; profiles and caches go into scratch.
'use strict';

const { spawn } = require('node:child_process');
const puppeteer = require('puppeteer-core');
const { waitFor } = require('./browser');

// A virtual screen of its own; resolves to { pid, display } once it takes clients.
function startDisplay() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.env.XVFB, ['-displayfd', '3', '-screen', '0', '1280x800x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let said = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
    server.stdio[3].on('data', (chunk) => {
      said += chunk;
      if (said.endsWith('\n')) resolve({ pid: server.pid, display: `:${said.trim()}` });
    });
  });
}

function environment(scratch, display) {
  const env = { ...process.env, HOME: scratch, TMPDIR: scratch, XDG_CACHE_HOME: scratch,
    XDG_CONFIG_HOME: scratch, XDG_DATA_HOME: scratch, XDG_RUNTIME_DIR: scratch };
  if (display) env.DISPLAY = display;
  else delete env.DISPLAY;
  return env;
}

// Firefox ESR, with a display or (display undefined) headless, as { engine, stop, ... } with the
// calls of a round.
async function startFirefox(scratch, display) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX,
    headless: !display,
    env: environment(scratch, display),
    extraPrefsFirefox: { 'browser.shell.checkDefaultBrowser': false, 'app.update.enabled': false },
  });
  const page = (await browser.pages())[0] ?? await browser.newPage();
  const pid = browser.process().pid;
  return {
    engine: 'Firefox ESR',
    goto: (url) => page.goto(url),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    click: (x, y) => page.mouse.click(x, y),
    type: (text) => page.keyboard.type(text),
    press: (key) => page.keyboard.press(key),
    screenshot: () => page.screenshot({ type: 'png' }),
    stop: async () => {
      const ended = new Promise((resolve) => browser.process().once('exit', resolve));
      process.kill(-pid, 'SIGKILL');
      await ended;
    },
  };
}

// WebKitGTK's MiniBrowser through WebKitWebDriver, with a display.
async function startWebKit(scratch, display) {
  const port = 4444 + (process.pid % 1000);
  const driver = spawn(process.env.WEBKIT_WEBDRIVER, [`--port=${port}`],
    { env: environment(scratch, display), stdio: 'ignore', detached: true });
  const base = `http://127.0.0.1:${port}`;
  await waitFor('WebKitWebDriver', () => fetch(`${base}/status`).then((answer) => answer.ok, () => false), 30);

  async function command(method, route, body) {
    const answer = await fetch(`${base}${route}`, {
      method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body) });
    const { value } = await answer.json();
    if (!answer.ok) throw new Error(`WebDriver ${route}: ${value.error}: ${value.message}`);
    return value;
  }
  const { sessionId } = await command('POST', '/session', { capabilities: { alwaysMatch: {
    'webkitgtk:browserOptions': { binary: process.env.MINIBROWSER, args: ['--automation'] } } } });
  const session = `/session/${sessionId}`;
  const keys = (values) => command('POST', `${session}/actions`, { actions: [{ type: 'key', id: 'keyboard',
    actions: values.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }] });
  const specialKeys = { Enter: '\uE007', Tab: '\uE004', Backspace: '\uE003' };
  return {
    engine: 'WebKitGTK',
    goto: (url) => command('POST', `${session}/url`, { url }),
    evaluate: (fn, ...args) => command('POST', `${session}/execute/sync`,
      { script: `return (${fn}).apply(null, arguments);`, args }),
    click: (x, y) => command('POST', `${session}/actions`, { actions: [{ type: 'pointer', id: 'mouse',
      parameters: { pointerType: 'mouse' }, actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] }),
    type: (text) => keys([...text]),
    press: (key) => keys([specialKeys[key]]),
    screenshot: async () => Buffer.from(await command('GET', `${session}/screenshot`), 'base64'),
    stop: async () => {
      const ended = new Promise((resolve) => driver.once('exit', resolve));
      // The driver leads a process group with the browser it started.
      process.kill(-driver.pid, 'SIGKILL');
      await ended;
    },
  };
}

module.exports = { startDisplay, startFirefox, startWebKit };
