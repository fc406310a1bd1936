// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// What the browser tests share: a static web server for a folder on 127.0.0.1, headless Chromium,
// both stopped by their process ids, and waiting on a condition with a deadline.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

// Serves folder on a port of 127.0.0.1 (a free one unless given) as the README suggests trying
// the page: with http-server, which sends the compressed copies beside the page's files to a
// browser that takes them. Resolves to { pid, url } once it listens.
async function startServer(folder, port = 0) {
  const chosen = port || await freePort();
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [require.resolve('http-server/bin/http-server'), folder,
      '-a', '127.0.0.1', '-p', String(chosen), '--gzip', '--brotli', '-c-1'], { stdio: ['ignore', 'pipe', 'ignore'] });
    let said = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the web server ended with ${code}: ${said}`)));
    server.stdout.on('data', (chunk) => {
      said += chunk;
      if (said.includes(`127.0.0.1:${chosen}`)) resolve({ pid: server.pid, url: `http://127.0.0.1:${chosen}/` });
    });
  });
}

// A port of 127.0.0.1 that nothing listens on now.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Chromium's flags for every test: they keep it off the network, which is closed here, and let it
// draw WebGL, which the browser platform draws with, in software.
const chromiumArguments = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];

// Headless Chromium from Debian, with those flags. Its profile and temporary files go into
// scratch, since a browser stopped by its process id leaves them behind.
async function startBrowser(scratch) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(scratch, 'profile'),
    env: { ...process.env, TMPDIR: scratch, HOME: scratch },
    args: chromiumArguments,
  });
}

// Ends a process started here by its id; quietly if it is gone already.
function stop(pid) {
  try {
    process.kill(pid, 'SIGKILL');
  } catch (error) {
    if (error.code !== 'ESRCH') throw error;
  }
}

// Ends the browser and its helper processes, a process group led by the browser, by the browser's
// process id, and resolves once the browser has ended.
async function stopBrowser(browserProcess) {
  const ended = new Promise((resolve) => {
    if (browserProcess.exitCode !== null || browserProcess.signalCode !== null) resolve();
    else browserProcess.once('exit', resolve);
  });
  stop(-browserProcess.pid);
  await ended;
}

// Resolves once condition() is true; rejects, naming what was awaited, when the deadline passes.
async function waitFor(what, condition, seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`no ${what} within ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Runs test(page, url, pageErrors, server) with a server for folder and a fresh browser page,
// then stops both and removes what the browser wrote. The page's console goes to this process's
// output; errors thrown in the page are collected.
async function withPage(folder, test) {
  const server = await startServer(folder);
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bruchtrainer-browser-'));
  let browser;
  try {
    browser = await startBrowser(scratch);
    const page = await browser.newPage();
    const pageErrors = [];
    page.on('console', (message) => console.log(message.text()));
    page.on('pageerror', (error) => pageErrors.push(error.message));
    return await test(page, server.url, pageErrors, server);
  } finally {
    if (browser) await stopBrowser(browser.process());
    stop(server.pid);
    fs.rmSync(scratch, { recursive: true, force: true, maxRetries: 10 });
  }
}

module.exports = { chromiumArguments, startServer, stop, waitFor, withPage };
