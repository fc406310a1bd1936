// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page as an app: Chromium finds nothing against installing it; after one visit it starts and
// plays with the server gone. A new build put on the server during a round is kept beside the
// running one and leaves the round alone; the next visit shows it, whether the browser found it
// during the round or the visit finds it on the server. The page's caches go with their build,
// another app's cache on the same site stays.
// Usage: node offline_test.js PAGE_FOLDER WRITE_SERVICE_WORKER SERVICE_WORKER_TEMPLATE COMPRESS_PAGE
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, stop, waitFor, withPage } = require('./browser');
const { recordProgram, fieldText, newExercise } = require('./page_state');

const [pageFolder, writeServiceWorker, template, compressPage] = process.argv.slice(2);
// The worker's name, as the build tells the page.
const worker = /data-service-worker="([^"]+)"/.exec(fs.readFileSync(path.join(pageFolder, 'bruchtrainer.html'), 'utf8'))[1];

async function windowShown(page) {
  await waitFor('the window', async () => (await fieldText(page, 'Punkte')) !== undefined, 60);
}

// Clicks the middle of a control of that name, where the page's element over it lies.
async function click(page, name) {
  const { x, y } = await page.evaluate((wanted) => {
    const element = [...document.querySelectorAll('#mirror input, #mirror button')]
      .find((candidate) => (candidate.getAttribute('aria-label') ?? candidate.textContent) === wanted);
    const place = element.getBoundingClientRect();
    return { x: place.left + place.width / 2, y: place.top + place.height / 2 };
  }, name);
  await page.mouse.click(x, y);
}

// One exercise answered right; resolves once the points show.
async function rightAnswer(page, points) {
  const exercise = await newExercise(page, () => click(page, points === 1 ? 'Start' : 'Neue Aufgabe'));
  await click(page, 'Zähler deiner Antwort');
  await page.keyboard.type(String(exercise.whole * exercise.denominator + exercise.numerator));
  await click(page, 'Nenner deiner Antwort');
  await page.keyboard.type(String(exercise.denominator));
  await click(page, 'Prüfen');
  await waitFor(`${points} points`, async () => (await fieldText(page, 'Punkte')) === String(points), 10);
}

// Puts a build of the page on the server that tells itself apart by its name in the page.
function putBuild(served, name) {
  const html = path.join(served, 'bruchtrainer.html');
  const text = fs.readFileSync(html, 'utf8').replace(/(<meta name="build"[^>]*>\n\s*)?<title>/,
    `<meta name="build" content="${name}">\n    <title>`);
  fs.writeFileSync(html, text);
  execFileSync('/usr/bin/python3', [writeServiceWorker, template, served, worker]);
  execFileSync('/usr/bin/python3', [compressPage, served, 'bruchtrainer.html', worker]);
}

function shownBuild(page) {
  return page.evaluate(() => document.querySelector('meta[name=build]')?.content ?? 'first').catch(() => undefined);
}

// The page's registration as the page sees it: which of its workers are there.
function workers(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return { active: registration?.active?.state, waiting: registration?.waiting?.state };
  });
}

// The caches of the site, each with the build its page names.
function caches(page) {
  return page.evaluate(async () => Promise.all((await window.caches.keys()).sort().map(async (name) => {
    const html = await (await window.caches.open(name)).match('bruchtrainer.html');
    return [name, html ? /<meta name="build" content="([^"]+)"/.exec(await html.text())?.[1] ?? 'first' : null];
  })));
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

      // The first visit keeps the page. Another app of the site keeps a cache of its own.
      await waitFor('the page kept', async () => (await workers(page)).active === 'activated', 30);
      await page.evaluate(() => window.caches.open('other-app-v1').then((cache) => cache.put('other', new Response('other'))));

      // Without the server: the window, and a round's first step.
      stop(firstServer.pid);
      await page.reload();
      await windowShown(page);
      await newExercise(page, () => click(page, 'Start'));

      // With the server again, a round; a new build put on the server in the middle of it, which
      // the browser finds (as it looks for one at any visit of the site and once a day).
      server = await startServer(served, port);
      await page.reload();
      await windowShown(page);
      await rightAnswer(page, 1);
      await page.evaluate(() => { window.sameVisit = true; });
      putBuild(served, 'second');
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
      await waitFor('the new build kept', async () => (await workers(page)).waiting === 'installed', 30);
      // The round goes on in the same visit, with the build it started with.
      await rightAnswer(page, 2);
      assert.deepEqual(await page.evaluate(() => [window.sameVisit, document.querySelector('meta[name=build]')]),
        [true, null], 'the visit in its round, on its build');

      // The next visit, a reload of the only page, shows the new build; the old build's cache is
      // gone, the other app's stays.
      await page.reload();
      await waitFor('the second build', async () => (await shownBuild(page)) === 'second', 30);
      await windowShown(page);
      assert.equal(await fieldText(page, 'Punkte'), ' ', 'points of the new visit');
      await waitFor('one build kept', async () => (await caches(page)).length === 2, 10);
      assert.deepEqual((await caches(page)).map(([name, build]) => [name.startsWith('bruchtrainer-'), build]),
        [[true, 'second'], [false, null]], 'the caches after the second build took over');
      assert.equal((await caches(page))[1][0], 'other-app-v1');

      // A build put on the server between visits: the next visit finds it and shows it.
      putBuild(served, 'third');
      await page.reload();
      await waitFor('the third build', async () => (await shownBuild(page)) === 'third', 30);
      await windowShown(page);
      await waitFor('one build kept', async () => (await caches(page)).length === 2, 10);
      assert.deepEqual((await caches(page)).map(([, build]) => build), ['third', null], 'builds kept');
      assert.deepEqual(pageErrors, [], 'errors thrown in the page');
    });
  } finally {
    if (server) stop(server.pid);
    fs.rmSync(served, { recursive: true, force: true });
  }
}

main().then(() => console.log('The page works offline and takes new builds at the next visit.'), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
