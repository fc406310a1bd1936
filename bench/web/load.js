// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// A first visit to each page, alternately, in headless Chromium with a fresh profile and a network
// of 10 Mbit/s both ways and 40 ms latency (Chromium's network emulation), served compressed as
// the page is served: the bytes that crossed the network until "Start" could be pressed, and the
// time from the start of the navigation until then. "Start" can be pressed once the page has its
// faces and the button takes clicks: lies in no inert form and is not disabled. Prints one JSON
// line per visit, with each file's bytes and encoding.
// Usage: node load.js RUNS NAME=FOLDER/PAGE.html ...
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startBrowser, startServer, stop, stopBrowser } = require('../../tests/web/browser');

const [runs, ...pages] = process.argv.slice(2);

function startCanBePressed() {
  const start = document.querySelector('#Button1');
  return document.fonts.status === 'loaded' && start !== null && !start.disabled && !start.closest('[inert]');
}

async function visit(url) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bruchtrainer-load-'));
  let browser;
  try {
    browser = await startBrowser(scratch);
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600 });
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', {
      offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    const requested = new Map();
    const files = [];
    session.on('Network.responseReceived', ({ requestId, response }) => {
      requested.set(requestId, { file: path.basename(new URL(response.url).pathname),
        encoding: response.headers['content-encoding'] ?? response.headers['Content-Encoding'] ?? 'none' });
    });
    session.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
      files.push({ ...requested.get(requestId), bytes: encodedDataLength });
    });
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(startCanBePressed, { polling: 'raf', timeout: 120000 });
    const seconds = await page.evaluate(() => performance.now() / 1000);
    const shown = [...files];
    return { seconds, kilobytes: shown.reduce((sum, file) => sum + file.bytes, 0) / 1000, files: shown };
  } finally {
    if (browser) await stopBrowser(browser);
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

async function main() {
  const servers = [];
  try {
    const targets = [];
    for (const named of pages) {
      const [name, file] = named.split('=');
      const server = await startServer(path.dirname(file));
      servers.push(server);
      targets.push({ name, url: server.url + path.basename(file) });
    }
    for (const { url } of targets) await visit(url); // warm-up: the machine, not the browser
    for (let run = 0; run < Number(runs); run++) {
      for (const { name, url } of targets) console.log(JSON.stringify({ name, ...(await visit(url)) }));
    }
  } finally {
    for (const server of servers) stop(server.pid);
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
