// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page as an app, served by Debian's nginx or Apache set up with the project's settings:
// Chromium finds nothing against installing it; a round through the server, with the page's
// offline script coming last; after one visit the page starts and plays with the server gone. A
// new build put on the server during a round is kept beside the running one and leaves the round
// alone; the next visit shows it, whether the browser found it during the round or a visit found
// it on the server. The page's caches go with their build, another app's cache on the same site
// stays.
// Usage: node offline_test.js PAGE_FOLDER nginx|apache WRITE_SERVICE_WORKER SERVICE_WORKER_TEMPLATE COMPRESS_PAGE
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { freePort, openPage, startBrowser, stopBrowser, waitFor } = require('./browser');
const { Learner, fields, pageFile, puppeteerDriver } = require('./learner');
const { pageFolder, startWebServer } = require('./web_servers');

const [pageSource, kind, writeServiceWorker, template, compressPage] = process.argv.slice(2);
// The worker's name, as the build tells the page.
const worker = /data-service-worker="([^"]+)"/.exec(fs.readFileSync(path.join(pageSource, pageFile), 'utf8'))[1];

// A learner at page whose visits reload the page, the next visit as a learner makes it. A visit
// that shows a new build navigates twice (the running build hands over to the new one): the
// learner waits for the page of build, if given, before looking for the controls.
function learner(page, build) {
  const driver = puppeteerDriver(page, 'chromium');
  return new Learner({
    ...driver,
    async goto() {
      await page.reload();
      if (build) await page.waitForFunction((name) => document.querySelector('meta[name=build]')?.content === name,
        { timeout: 30000 }, build);
    },
  });
}

// A network that brings offline.js last: its answer is held back until the program runs (the
// page hears "programready"), at most for lateSeconds. offline.js has to learn that the program
// runs however late it comes, or a visit keeps nothing for offline use. Resolves to a function
// that ends the holding back.
const lateSeconds = 5;
async function offlineScriptLast(page) {
  let ran;
  const running = new Promise((resolve) => { ran = resolve; });
  await page.exposeFunction('programRan', ran);
  const { identifier } = await page.evaluateOnNewDocument(() =>
    window.addEventListener('programready', () => window.programRan(), { once: true }));
  await page.setRequestInterception(true);
  const hold = async (request) => {
    if (new URL(request.url()).pathname.endsWith('/offline.js')) {
      let timer;
      await Promise.race([running, new Promise((resolve) => { timer = setTimeout(resolve, lateSeconds * 1000); })]);
      clearTimeout(timer);
    }
    await request.continue();
  };
  page.on('request', hold);
  return async () => {
    page.off('request', hold);
    await page.setRequestInterception(false);
    await page.removeScriptToEvaluateOnNewDocument(identifier);
    await page.removeExposedFunction('programRan');
  };
}

// One exercise answered right; resolves once the points show.
async function rightAnswer(at, points) {
  const exercise = await at.newExercise(() => at.press(points === 1 ? 'Start' : 'Neue Aufgabe'));
  await at.answer(exercise.solution, exercise.denominator);
  await at.waitForText(fields.points, String(points));
}

// Puts a build of the page on the server that tells itself apart by its name in the page.
function putBuild(served, name) {
  const html = path.join(served, pageFile);
  const text = fs.readFileSync(html, 'utf8').replace(/(<meta name="build"[^>]*>\n\s*)?<title>/,
    `<meta name="build" content="${name}">\n    <title>`);
  fs.writeFileSync(html, text);
  execFileSync('/usr/bin/python3', ['-B', writeServiceWorker, template, served, worker]);
  execFileSync('/usr/bin/python3', ['-B', compressPage, served, pageFile, worker]);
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
  // A short name: Chromium's socket in it must fit into a socket's path of 107 bytes.
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'o-'));
  const site = path.join(scratch, 'site');
  const served = path.join(site, pageFolder);
  fs.cpSync(pageSource, served, { recursive: true });
  const port = await freePort();
  let server;
  let browser;
  try {
    server = await startWebServer(kind, site, port);
    const { url } = server;
    browser = await startBrowser();
    const { page, pageErrors } = await openPage(browser);
    await page.setViewport({ width: 800, height: 600 });
    const visitor = new Learner(puppeteerDriver(page, 'chromium'));
    const reloader = learner(page);

    // The first visit, with offline.js last: a round's first points through the server, and the
    // page kept.
    const inOrder = await offlineScriptLast(page);
    await visitor.open(url);
    const pointsAtStart = await visitor.value(fields.points);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'what keeps Chromium from installing the page');
    await rightAnswer(visitor, 1);
    await waitFor('the page kept', async () => (await workers(page)).active === 'activated', 30);
    await inOrder();
    // Another app of the site keeps a cache of its own.
    await page.evaluate(() => window.caches.open('other-app-v1').then((cache) => cache.put('other', new Response('other'))));

    // Without the server: the window, and a round's first step.
    await server.stop();
    server = null;
    await reloader.open(url);
    await reloader.newExercise(() => reloader.press('Start'));

    // With the server again, a round; a new build put on the server in the middle of it, which
    // the browser finds (as it looks for one at any visit of the site and once a day).
    server = await startWebServer(kind, site, port);
    await reloader.open(url);
    await rightAnswer(reloader, 1);
    await page.evaluate(() => { window.sameVisit = true; });
    putBuild(served, 'second');
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
    await waitFor('the new build kept', async () => (await workers(page)).waiting === 'installed', 30);
    // The round goes on in the same visit, with the build it started with.
    await rightAnswer(reloader, 2);
    assert.deepEqual(await page.evaluate(() => [window.sameVisit, document.querySelector('meta[name=build]')]),
      [true, null], 'the visit in its round, on its build');

    // The next visit, a reload of the only page, shows the new build; the old build's cache is
    // gone, the other app's stays.
    const second = learner(page, 'second');
    await second.open(url);
    assert.equal(await second.value(fields.points), pointsAtStart, 'points of the new visit');
    await waitFor('one build kept', async () => (await caches(page)).length === 2, 10);
    assert.deepEqual((await caches(page)).map(([name, build]) => [name.startsWith('bruchtrainer-'), build]),
      [[true, 'second'], [false, null]], 'the caches after the second build took over');
    assert.equal((await caches(page))[1][0], 'other-app-v1');

    // A build put on the server between visits: a visit starts from the kept build at once and
    // finds the new one behind it, which the next visit shows.
    putBuild(served, 'third');
    await reloader.open(url);
    assert.equal(await shownBuild(page), 'second', 'the visit that finds the third build');
    await waitFor('the third build kept', async () => (await workers(page)).waiting === 'installed', 30);
    await learner(page, 'third').open(url);
    await waitFor('one build kept', async () => (await caches(page)).length === 2, 10);
    assert.deepEqual((await caches(page)).map(([, build]) => build), ['third', null], 'builds kept');
    assert.deepEqual(pageErrors, [], 'errors thrown in the page');
  } catch (error) {
    if (server) console.error(server.log());
    throw error;
  } finally {
    if (browser) await stopBrowser(browser);
    await server?.stop();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().then(() => console.log(`Through ${kind}: the page plays, works offline and takes new builds at the next visit.`), (error) => {
  console.error(error.stack);
  process.exitCode = 1;
});
