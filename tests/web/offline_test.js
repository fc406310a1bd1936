// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page as an app: Chromium finds nothing against installing it; after one visit it starts and
// plays with the server gone; a new build on the server replaces the kept one.
// Usage: node offline_test.js PAGE_FOLDER WRITE_SERVICE_WORKER SERVICE_WORKER_TEMPLATE COMPRESS_PAGE
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, stop, waitFor, withPage } = require('./browser');
const { controls, middleOf } = require('./drawn_window');
const { recordProgram, fieldText } = require('./page_state');

const [pageFolder, writeServiceWorker, template, compressPage] = process.argv.slice(2);

async function windowShown(page) {
  await waitFor('the window', async () => (await fieldText(page, 'Punkte')) !== undefined, 60);
}

async function main() {
  // A copy of the page, which the test builds anew below.
  const served = fs.mkdtempSync(path.join(os.tmpdir(), 'bruchtrainer-page-'));
  fs.cpSync(pageFolder, served, { recursive: true });
  let server;
  try {
    await withPage(served, async (page, url, pageErrors, firstServer) => {
      const port = new URL(url).port;
      await recordProgram(page);
      await page.setViewport({ width: 800, height: 600 });
      await page.goto(url + 'bruchtrainer.html');
      await windowShown(page);

      const session = await page.createCDPSession();
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'what keeps Chromium from installing the page');

      // The first visit keeps the page: its worker takes charge once every file is kept.
      await waitFor('the page kept', () => page.evaluate(() => navigator.serviceWorker.controller !== null), 30);

      // Without the server: the window, and a round's first step.
      stop(firstServer.pid);
      await page.reload();
      await windowShown(page);
      await page.mouse.click(middleOf(controls.start).x, middleOf(controls.start).y);
      await waitFor('an exercise offline', () => page.evaluate(() => window.programNews.some((news) => news.startsWith('Aufgabe'))), 10);

      // A new build on the server: the next visit shows it.
      const html = path.join(served, 'bruchtrainer.html');
      fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('<title>', '<meta name="build" content="new">\n    <title>'));
      execFileSync('/usr/bin/python3', [writeServiceWorker, template, served, 'bruchtrainer-sw.js']);
      execFileSync('/usr/bin/python3', [compressPage, served, 'bruchtrainer.html', 'bruchtrainer-sw.js']);
      server = await startServer(served, port);
      await page.reload();
      // The page reloads itself when the new build's worker takes over.
      await waitFor('the new build', () => page.evaluate(() => document.querySelector('meta[name=build]') !== null)
        .catch(() => false), 30);
      await windowShown(page);
      const kept = await page.evaluate(async () => (await caches.keys()).length);
      assert.equal(kept, 1, 'caches kept after the new build');
    });
  } finally {
    if (server) stop(server.pid);
    fs.rmSync(served, { recursive: true, force: true });
  }
}

main().then(() => console.log('The page works offline and takes new builds.'), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
