// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Which build of the page a browser shows and which it keeps for offline use, as the page the
// driver shows sees it: each build by the name in its page (builds.js), "first" for the page as
// built; whether its program could not start; whether the page's service worker has taken over;
// the builds the caches hold.
'use strict';

const { pageFile, waitFor } = require('./learner');

// The cache of another app of the same site, which the tests put there.
const otherApp = 'other-app-v1';

// What the page shows: { build, program (what became of it), status (the status line) }.
function shown(driver) {
  return driver.evaluate(() => ({
    build: document.querySelector('meta[name=build]')?.content ?? 'first',
    program: document.documentElement.dataset.program,
    status: document.querySelector('#status')?.textContent,
  })).catch(() => ({}));
}

// Waits until the page says that its program could not start.
async function waitForFailure(driver) {
  await waitFor('the page saying that the program could not start', async () =>
    (await shown(driver)).status === 'Bruchtrainer konnte nicht geladen werden. Bitte die Seite neu laden.', 30);
}

// Whether the page's service worker has taken over, having kept a build.
function workerActive(driver) {
  return driver.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated');
}

// { builds, otherApp }: the builds the site's caches hold, and whether another app's cache is
// there too.
function keptBuilds(driver) {
  return driver.evaluate(async (page, other) => {
    const builds = [];
    for (const name of await caches.keys()) {
      const html = await (await caches.open(name)).match(page);
      if (html) builds.push(/<meta name="build" content="([^"]+)"/.exec(await html.text())?.[1] ?? 'first');
    }
    return { builds: builds.sort(), otherApp: await caches.has(other) };
  }, pageFile, otherApp);
}

// Puts another app's cache beside the page's, which the page must leave alone.
function keepOtherApp(driver) {
  return driver.evaluate((other) => caches.open(other).then((cache) => cache.put('other', new Response('other'))), otherApp);
}

// Leaves the site's caches without the page's notes: the caches of the builds alone (each holds
// its page), beside the other app's.
function leaveNoNotes(driver) {
  return driver.evaluate(async (page, other) => {
    for (const name of await caches.keys()) {
      if (name !== other && !(await (await caches.open(name)).match(page))) await caches.delete(name);
    }
  }, pageFile, otherApp);
}

// Waits until the caches hold just these builds, besides the other app's.
async function waitForKept(driver, builds) {
  let seen;
  await waitFor(`the builds ${builds} kept`, async () =>
    JSON.stringify(seen = await keptBuilds(driver)) === JSON.stringify({ builds: [...builds].sort(), otherApp: true }), 30)
    .catch((error) => { throw new Error(`${error.message}: ${JSON.stringify(seen)}`); });
}

// Visits the page again and again (reloads it, each time until its program runs) until the caches
// hold just these builds: the worker drops a build that no page uses when a page tells it of its
// start, and a browser may count a page it has just left as open for a moment longer.
async function visitUntilKept(driver, builds) {
  let seen;
  await waitFor(`visits until just the builds ${builds} are kept`, async () => {
    await driver.reload();
    await waitFor('the program running', async () => (await shown(driver)).program === 'ready', 60);
    return JSON.stringify(seen = await keptBuilds(driver)) === JSON.stringify({ builds: [...builds].sort(), otherApp: true });
  }, 60).catch((error) => { throw new Error(`${error.message}: ${JSON.stringify(seen)}`); });
}

// Waits until the caches hold this build, besides any other, and the worker that keeps it is done:
// it notes the build once it holds the files.
async function waitForBuildKept(driver, build) {
  await waitFor(`the build ${build} kept`, async () => (await keptBuilds(driver)).builds.includes(build) &&
    driver.evaluate(async () => !(await navigator.serviceWorker.getRegistration()).installing), 30);
}

module.exports = {
  keepOtherApp, keptBuilds, leaveNoNotes, shown, visitUntilKept, waitForBuildKept, waitForFailure, waitForKept, workerActive,
};
