// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// A first visit to each page, alternately, in headless Chromium with a fresh profile and a network
// of 10 Mbit/s both ways and 40 ms latency (Chromium's network emulation), each folder served by
// Debian's nginx with the project's settings as a school serves it (NGINX_PROGRAM): the bytes that crossed the network until "Start" could be pressed, and the
// time from the start of the navigation until then. "Start" can be pressed once the page has its
// faces and the button takes clicks: lies in no inert form and is not disabled. Then, for a page
// with a service worker, what else the server sent until the worker has kept the page for visits
// without the network, each answer with its headers as the server's log has them. Prints one JSON
// line per visit, with each file's bytes and encoding.
// Usage: node load.js RUNS NAME=FOLDER/PAGE.html ...
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { freePort, startBrowser, stopBrowser } = require('../../tests/web/browser');
const { pageFolder, startWebServer } = require('../../tests/web/web_servers');

const [runs, ...pages] = process.argv.slice(2);

// The faces are loaded once the style sheets have declared them and each has come: before the
// style sheet arrives, the page has no face to wait for.
function startCanBePressed() {
  const start = document.querySelector('#Button1');
  const faces = [...document.fonts];
  return faces.length > 0 && faces.every((face) => face.status === 'loaded') &&
    start !== null && !start.disabled && !start.closest('[inert]');
}

// Whether the page's service worker has kept the page for the visits to come.
async function kept() {
  return (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated';
}

// The answers nginx has sent, as its log has them (web_servers.js): { time (s), bytes, file,
// encoding }.
function answers(server) {
  return [...server.log().matchAll(/^(\d+\.\d+) (\d+) \d+ "\S+ (\S+) [^"]*" "([^"]*)"$/gm)].map(
    ([, time, bytes, address, encoding]) => ({ time: Number(time), bytes: Number(bytes),
      file: path.basename(address) || '(the folder)', encoding: encoding === '-' ? 'none' : encoding }));
}

async function visit(url, server) {
  let browser;
  try {
    const before = answers(server).length;
    browser = await startBrowser();
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600 });
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', {
      offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    // The page's own requests, as they cross the network.
    const requested = new Map();
    const files = [];
    session.on('Network.responseReceived', ({ requestId, response }) => {
      requested.set(requestId, { file: path.basename(new URL(response.url).pathname),
        encoding: response.headers['content-encoding'] ?? response.headers['Content-Encoding'] ?? 'none' });
    });
    session.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
      // A file the browser's cache answered crossed nothing.
      if (requested.has(requestId) && encodedDataLength > 0) files.push({ ...requested.get(requestId), bytes: encodedDataLength });
    });
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(startCanBePressed, { polling: 'raf', timeout: 120000 });
    const seconds = await page.evaluate(() => performance.now() / 1000);
    const shown = [...files];
    // What follows "Start" until the service worker has kept the page (the floor has none): what
    // else the server sent, the worker's requests among it.
    const after = [];
    if (await page.evaluate(() => document.querySelector('[data-service-worker]') !== null)) {
      await page.waitForFunction(kept, { polling: 100, timeout: 120000 });
      const pages = shown.map((file) => file.file);
      for (const answer of answers(server).slice(before)) {
        const at = pages.indexOf(answer.file);
        if (at >= 0) pages.splice(at, 1);
        else after.push(answer);
      }
    }
    const kilobytes = (some) => some.reduce((sum, file) => sum + file.bytes, 0) / 1000;
    return { seconds, kilobytes: kilobytes(shown), files: shown, keptKilobytes: kilobytes(after), keptFiles: after };
  } finally {
    if (browser) await stopBrowser(browser);
  }
}

async function main() {
  const servers = [];
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bruchtrainer-load-'));
  try {
    const targets = [];
    for (const named of pages) {
      const [name, file] = named.split('=');
      const site = path.join(scratch, String(targets.length));
      fs.cpSync(path.dirname(file), path.join(site, pageFolder), { recursive: true });
      const server = await startWebServer('nginx', site, await freePort());
      servers.push(server);
      targets.push({ name, url: server.url + path.basename(file), server });
    }
    for (const { url, server } of targets) await visit(url, server); // warm-up: the machine, not the browser
    for (let run = 0; run < Number(runs); run++) {
      for (const { name, url, server } of targets) console.log(JSON.stringify({ name, ...(await visit(url, server)) }));
    }
  } finally {
    for (const server of servers) await server.stop();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
