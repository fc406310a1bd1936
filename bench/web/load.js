// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// A first visit to each page, alternately, in headless Chromium with a fresh profile and a network
// of 10 Mbit/s both ways and 40 ms latency (Chromium's network emulation), served compressed as
// the README serves it: the bytes that crossed the network until the window was drawn, and the
// time from the start of the navigation to the first screenshot that shows the window's face at its
// top-left corner. Prints one JSON line per visit.
// Usage: node load.js RUNS NAME=FOLDER/PAGE.html ...
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { startBrowser, startServer, stop, stopBrowser, waitFor } = require('../../tests/web/browser');

const [runs, ...pages] = process.argv.slice(2);

// The light grey of a window's face, where before there was the page's white or the dark grey the
// browser platform fills its screen with: both windows show it at their top-left corner, without
// a frame, once drawn.
async function windowShown(page) {
  const png = await page.screenshot({ type: 'png', clip: { x: 2, y: 2, width: 1, height: 1 } });
  // One pixel: its one row, after the row's filter byte, in the PNG's data chunks.
  const chunks = [];
  for (let at = 8; at < png.length; at += 12 + png.readUInt32BE(at)) {
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + png.readUInt32BE(at)));
  }
  return [...zlib.inflateSync(Buffer.concat(chunks)).subarray(1, 4)].every((value) => value > 200 && value < 250);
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
    let bytes = 0;
    session.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
    const started = Date.now();
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await waitFor('the window', () => windowShown(page), 120);
    return { seconds: (Date.now() - started) / 1000, megabytes: bytes / 1e6 };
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
