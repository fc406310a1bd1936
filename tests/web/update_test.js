// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// New builds put on a server as schools upload them, file by file, and what a browser that keeps
// the page for offline use makes of them. Each case starts from a build kept by a first visit,
// with the page's own service worker and offline.js, served by Debian's nginx with the project's
// settings. The pages are small stand-ins for the real one: a page and a program that start only
// together, as the real page starts only with the program built with it.
//
// Usage: node update_test.js CASE WRITE_SERVICE_WORKER SERVICE_WORKER_TEMPLATE COMPRESS_PAGE OFFLINE_JS
//   CASE: torn-upload, truncated-program, failed-install, two-pages, broken-new-build, slow-server,
//         broken-kept-build
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { freePort, openPage, startBrowser, stopBrowser, waitFor } = require('./browser');
const { pageFolder, startWebServer } = require('./web_servers');

const [caseName, writeServiceWorker, template, compressPage, offlineScript] = process.argv.slice(2);
const worker = 'bruchtrainer-sw.js';
const pageFile = 'bruchtrainer.html';
const programFile = 'bruchtrainer.js';
const loadFailed = 'Bruchtrainer konnte nicht geladen werden. Bitte die Seite neu laden.';

// A build of the stand-in page, named build, written whole into folder as the build writes the
// real one: the page, its program (a single statement, so that a part of it does not run), the
// page's offline.js, the service worker with the hash of each file, a gzip and a Brotli copy of
// each. The page starts only with the program of its own build; otherwise it says so, as the
// real page does, and tells offline.js. A broken build's program is of another build.
function writeBuild(folder, build, programBuild = build) {
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, pageFile), `<!doctype html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta name="build" content="${build}">
<title>Bruchtrainer</title>
<script src="offline.js" data-service-worker="${worker}"></script>
</head>
<body>
<p id="status">Bruchtrainer wird geladen …</p>
<script src="${programFile}"></script>
<script>
  const status = document.getElementById('status');
  if (window.program?.build === document.querySelector('meta[name=build]').content) {
    status.textContent = 'läuft';
    dispatchEvent(new Event('programready'));
  } else {
    status.textContent = ${JSON.stringify(loadFailed)};
    dispatchEvent(new Event('programfailed'));
  }
</script>
</body>
</html>
`);
  // As large as a small program, so that a cut-off copy differs from a whole one by much.
  fs.writeFileSync(path.join(folder, programFile),
    `window.program = { build: '${programBuild}', code: '${'0123456789abcdef'.repeat(8192)}' };\n`);
  fs.copyFileSync(offlineScript, path.join(folder, 'offline.js'));
  execFileSync('/usr/bin/python3', ['-B', writeServiceWorker, template, folder, worker]);
  execFileSync('/usr/bin/python3', ['-B', compressPage, folder]);
}

// Copies these files of a build (each with its compressed copies) onto the server, as an upload
// does one at a time.
function upload(build, served, names) {
  for (const name of names) {
    for (const file of [name, `${name}.br`, `${name}.gz`]) {
      if (fs.existsSync(path.join(build, file))) fs.copyFileSync(path.join(build, file), path.join(served, file));
    }
  }
}

function uploadAll(build, served) {
  upload(build, served, fs.readdirSync(build).filter((name) => !/\.(br|gz)$/.test(name)));
}

// What the page shows: the build it is of and whether its program runs.
async function shown(page) {
  return page.evaluate(() => ({
    build: document.querySelector('meta[name=build]')?.content,
    status: document.getElementById('status')?.textContent,
  })).catch(() => ({}));
}

// A visit with the second build on the server still runs the first, while the browser keeps the
// second beside it; the next visit runs the second.
async function secondBuildTakesOver(page) {
  await page.reload();
  await waitForBuild(page, 'first');
  await waitFor('the second build kept', () => page.evaluate(async () =>
    (await navigator.serviceWorker.getRegistration()).waiting !== null), 60);
  await page.reload();
  await waitForBuild(page, 'second');
}

async function waitForBuild(page, build, seconds = 60) {
  await waitFor(`build "${build}" running`, async () => {
    const { build: now, status } = await shown(page);
    return now === build && status === 'läuft';
  }, seconds);
}

// Waits until the service worker has a build kept.
async function waitForActive(page) {
  await waitFor('a build kept', () => page.evaluate(async () =>
    (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated'), 30);
}

// Waits until the page is controlled by the service worker, which has a build kept.
async function waitForKept(page) {
  await waitFor('the build kept and the page controlled by it', () => page.evaluate(async () =>
    (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated' &&
    navigator.serviceWorker.controller !== null), 30);
}

// Has the browser look for a new build on the server, as it does at each visit, and resolves to
// what became of it: 'installed' (kept, waiting to take over) or 'redundant' (refused).
function lookForNewBuild(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const found = registration.installing ?? registration.waiting;
    if (!found) return 'none';
    await new Promise((resolve) => {
      const settled = () => ['installed', 'redundant', 'activated'].includes(found.state);
      if (settled()) resolve();
      else found.addEventListener('statechange', () => { if (settled()) resolve(); });
    });
    return found.state;
  });
}

// The site's caches, each with the build its page is of (null: not a cache of the page).
function caches(page) {
  return page.evaluate(async () => Promise.all((await window.caches.keys()).sort().map(async (name) => {
    const html = await (await window.caches.open(name)).match('bruchtrainer.html');
    return [name.startsWith('bruchtrainer-'), html ? /<meta name="build" content="([^"]+)"/.exec(await html.text())[1] : null];
  })));
}

// A server that takes each connection and never answers, as an overloaded one.
function startSilentServer(port) {
  const held = new Set();
  const server = net.createServer((socket) => {
    held.add(socket);
    socket.on('close', () => held.delete(socket));
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({
      stop: () => new Promise((closed) => {
        for (const socket of held) socket.destroy();
        server.close(closed);
      }),
    }));
  });
}

// Each case begins with the first build on the server, kept by a visit: `page` is controlled by
// its service worker. builds.second is a second build beside it, not on the server yet, and
// builds.broken one whose program is not the page's.
const cases = {
  // A new page and worker on the server, the program still the old one: refused. The page goes
  // on with its kept build, online and offline. A page loaded past the worker (a forced reload)
  // fails with what the server has, and leaves the kept build alone. Once the upload is done, the
  // next visits find the new build and show it.
  async 'torn-upload'({ page, served, builds, restartServer, stopServer }) {
    upload(builds.second, served, [pageFile, worker]);
    assert.equal(await lookForNewBuild(page), 'redundant', 'a new page with the old program');
    await page.reload();
    await waitForBuild(page, 'first');
    await page.reload({ ignoreCache: true });
    await waitFor('the page from the server failing', async () => (await shown(page)).status === loadFailed, 30);
    await page.reload();
    await waitForBuild(page, 'first');
    await stopServer();
    await page.reload();
    await waitForBuild(page, 'first');

    await restartServer();
    uploadAll(builds.second, served);
    await secondBuildTakesOver(page);
  },

  // The whole new build uploaded, its program cut off halfway (an upload broken off, without
  // the compressed copies, which come after it): refused, the kept build runs.
  async 'truncated-program'({ page, served, builds }) {
    uploadAll(builds.second, served);
    const program = fs.readFileSync(path.join(builds.second, programFile));
    fs.writeFileSync(path.join(served, programFile), program.subarray(0, program.length / 2));
    for (const copy of ['br', 'gz']) fs.rmSync(path.join(served, `${programFile}.${copy}`));
    assert.equal(await lookForNewBuild(page), 'redundant', 'a cut-off program');
    await page.reload();
    await waitForBuild(page, 'first');
  },

  // A file of the new build not on the server yet: the install fails, and leaves nothing
  // behind, the kept build runs. The next visit tries again, and the one after shows it.
  async 'failed-install'({ page, served, builds }) {
    uploadAll(builds.second, served);
    for (const file of [programFile, `${programFile}.br`, `${programFile}.gz`]) fs.rmSync(path.join(served, file));
    assert.equal(await lookForNewBuild(page), 'redundant', 'a build with a file missing');
    await page.reload();
    await waitForBuild(page, 'first');
    assert.deepEqual(await caches(page), [[true, 'first'], [false, null]], 'the caches after the failed install');

    upload(builds.second, served, [programFile]);
    await secondBuildTakesOver(page);
    await waitFor('one build kept', async () => (await caches(page)).length === 2, 10);
    assert.deepEqual(await caches(page), [[true, 'second'], [false, null]], 'the caches after the second build took over');
  },

  // A new build kept while a page is open in a round: a page opened beside it goes on with the
  // running build as that one does, and so does a third, and a reload of either while both are
  // open; the open page is not reloaded. Once both are closed, the next visit shows the new build.
  async 'two-pages'({ page, browser, url, served, builds }) {
    await page.evaluate(() => { window.sameVisit = true; });
    uploadAll(builds.second, served);
    assert.equal(await lookForNewBuild(page), 'installed', 'the second build kept');

    const other = await browser.newPage();
    await other.goto(url + pageFile);
    await waitForBuild(other, 'first');
    const third = await browser.newPage();
    await third.goto(url + pageFile);
    await waitForBuild(third, 'first');
    await third.close();
    await other.reload();
    await waitForBuild(other, 'first');
    assert.equal(await page.evaluate(() => window.sameVisit), true, 'the first page, on its visit');
    await waitForBuild(page, 'first');

    await other.close();
    await page.close();
    const next = await browser.newPage();
    await next.goto(url + pageFile);
    await waitForBuild(next, 'second');
  },

  // A new build uploaded whole that cannot start (a fault of the build itself): kept, as nothing
  // tells it from a good one, it fails at the next visit and is dropped; the page comes from the
  // server then, and once a good build is there, it starts and is kept.
  async 'broken-new-build'({ page, served, builds }) {
    uploadAll(builds.broken, served);
    assert.equal(await lookForNewBuild(page), 'installed', 'the broken build kept');
    await page.reload();
    await waitFor('the broken build failing', async () => (await shown(page)).status === loadFailed, 30);
    await waitFor('the broken build dropped', () => page.evaluate(async () =>
      !(await navigator.serviceWorker.getRegistration()) &&
      !(await caches.keys()).some((name) => name.startsWith('bruchtrainer-'))), 30);
    await page.reload();
    await waitFor('the broken build failing from the server', async () => (await shown(page)).status === loadFailed, 30);

    uploadAll(builds.second, served);
    await page.reload();
    await waitForBuild(page, 'second');
    await waitForActive(page);
    await page.reload();
    await waitForKept(page);
    assert.deepEqual(await caches(page), [[true, 'second'], [false, null]], 'the caches with the good build kept');
  },

  // The server takes requests and answers none: a visit starts from the kept build at once, a
  // new visit as a reload (well within a second here, even on a busy machine). A visit that
  // waited for the server would take seconds.
  async 'slow-server'({ page, browser, url, stopServer, port }) {
    await stopServer();
    const silent = await startSilentServer(port);
    try {
      for (const visit of [() => page.reload(), async () => (page = await browser.newPage()).goto(url + pageFile)]) {
        const started = Date.now();
        await visit();
        await waitForBuild(page, 'first');
        const seconds = (Date.now() - started) / 1000;
        assert.ok(seconds < 3, `a visit took ${seconds} s with a server that does not answer`);
      }
    } finally {
      await silent.stop();
    }
  },

  // The kept build cannot start (its program damaged in the browser's cache, or kept by a worker
  // that checked nothing): the page says so and drops its own caches and worker, not another
  // app's cache, and the next load comes from the server, starts, and is kept anew.
  async 'broken-kept-build'({ page }) {
    await page.evaluate(async () => {
      const name = (await caches.keys()).find((cache) => cache.startsWith('bruchtrainer-'));
      await (await caches.open(name)).put('bruchtrainer.js', new Response("window.program = { build: 'other' };"));
    });
    await page.reload();
    await waitFor('the kept build failing', async () => (await shown(page)).status === loadFailed, 30);
    await waitFor('the kept build dropped', () => page.evaluate(async () =>
      !(await navigator.serviceWorker.getRegistration()) &&
      !(await caches.keys()).some((name) => name.startsWith('bruchtrainer-'))), 30);
    assert.deepEqual(await caches(page), [[false, null]], 'the caches after the page dropped its own');
    await page.reload();
    await waitForBuild(page, 'first');
    await waitForActive(page);
    await page.reload();
    await waitForKept(page);
  },
};

async function main() {
  const test = cases[caseName];
  if (!test) throw new Error(`no case ${caseName}: ${Object.keys(cases).join(', ')}`);
  // A short name: Chromium's socket in it must fit into a socket's path of 107 bytes.
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'u-'));
  const site = path.join(scratch, 'site');
  const served = path.join(site, pageFolder);
  const builds = Object.fromEntries(['first', 'second', 'broken'].map((name) => [name, path.join(scratch, name)]));
  writeBuild(builds.first, 'first');
  writeBuild(builds.second, 'second');
  writeBuild(builds.broken, 'broken', 'other');
  fs.mkdirSync(served, { recursive: true });
  uploadAll(builds.first, served);
  const port = await freePort();
  let server = null;
  let browser;
  const stopServer = async () => {
    await server?.stop();
    server = null;
  };
  try {
    server = await startWebServer('nginx', site, port);
    const { url } = server;
    browser = await startBrowser();
    const { page, pageErrors } = await openPage(browser);
    await page.goto(url + pageFile);
    await waitForBuild(page, 'first');
    await page.evaluate(() => window.caches.open('other-app-v1').then((cache) => cache.put('other', new Response('other'))));
    await waitForActive(page);
    await page.reload();
    await waitForBuild(page, 'first');
    await waitForKept(page);
    await test({
      page, browser, url, served, builds, port, stopServer,
      restartServer: async () => { server = await startWebServer('nginx', site, port); },
    });
    assert.deepEqual(pageErrors, [], 'errors thrown in the page');
  } finally {
    if (browser) await stopBrowser(browser);
    await stopServer();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().then(() => console.log(`${caseName}: the kept build holds, new builds come whole.`), (error) => {
  console.error(error.stack);
  process.exitCode = 1;
});
