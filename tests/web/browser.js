// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// What the browser tests share: a static web server for a folder on 127.0.0.1 and Chromium, both
// stopped by their process ids; stop and waitFor (processes.js) for the tests that use these.
// The home, XDG and temporary folders and the session bus are the test's own (tests/isolated.py):
// the browser gets them unchanged, and its profile goes into the temporary folder.
'use strict';

const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { startProgram, stop, stopGroup, waitFor } = require('./processes');

// Serves folder on a port of 127.0.0.1 (a free one unless given) as the README suggests trying
// the page: with http-server, which sends the compressed copies beside the page's files to a
// browser that takes them. Resolves to { pid, url } once it listens.
async function startServer(folder, port = 0) {
  const chosen = port || await freePort();
  const server = await startProgram(process.execPath, [require.resolve('http-server/bin/http-server'), folder,
    '-a', '127.0.0.1', '-p', String(chosen), '--gzip', '--brotli', '-c-1'], {},
  (said) => (said.includes(`127.0.0.1:${chosen}`) ? `http://127.0.0.1:${chosen}/` : undefined));
  return { pid: server.pid, url: server.ready };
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

const profiles = new Map();

// Chromium from Debian, headless unless told otherwise, with the flags of every test and the
// benchmark: they keep it off the network, which is closed here. Its profile is a fresh folder;
// preferences, if given, are written into it first. env is added to the test's environment.
async function startBrowser({ headless = true, env = {}, args = [], preferences } = {}) {
  // A short name: Chromium's socket in it must fit into a socket's path of 107 bytes.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'chromium-'));
  if (preferences) {
    fs.mkdirSync(path.join(profile, 'Default'));
    fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
  }
  try {
    const browser = await puppeteer.launch({
      executablePath: '/usr/bin/chromium',
      headless,
      userDataDir: profile,
      env: { ...process.env, ...env },
      args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', ...args],
    });
    profiles.set(browser, profile);
    return browser;
  } catch (error) {
    fs.rmSync(profile, { recursive: true, force: true });
    throw error;
  }
}

// Ends the browser and its helper processes, a process group led by the browser, and resolves
// once none of them runs; then removes its profile.
async function stopBrowser(browser) {
  await stopGroup(browser.process().pid);
  fs.rmSync(profiles.get(browser), { recursive: true, force: true });
  profiles.delete(browser);
}

// A new page of the browser: its console goes to this process's output, and the errors thrown in
// it are collected in pageErrors.
async function openPage(browser) {
  const page = await browser.newPage();
  const pageErrors = [];
  page.on('console', (message) => console.log(message.text()));
  page.on('pageerror', (error) => pageErrors.push(error.message));
  return { page, pageErrors };
}

// Runs test(page, url, pageErrors, server) with a server for folder and a fresh browser page
// (openPage), then stops both.
async function withPage(folder, test, options) {
  let server;
  let browser;
  try {
    server = await startServer(folder);
    browser = await startBrowser(options);
    const { page, pageErrors } = await openPage(browser);
    return await test(page, server.url, pageErrors, server);
  } finally {
    if (browser) await stopBrowser(browser);
    if (server) stop(server.pid);
  }
}

module.exports = { freePort, openPage, startBrowser, startServer, stop, stopBrowser, waitFor, withPage };
