// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page as an app in one engine, served by Debian's nginx or Apache set up with the project's
// settings: a round through the server, with the page's offline script coming last where the test
// can hold it back; after one visit the page starts and plays with the server gone, at its own
// address and at its folder's. A new build put on the server during a round is kept beside the
// running one and leaves the round alone; the next visit shows it, whether the browser found it
// during the round or a visit found it on the server, and the build before goes. Another app's
// cache on the same site stays. Chromium finds nothing against installing the page. Nothing the
// page loads or does breaks its security policy in any of these visits.
// Usage: node offline_test.js PAGE_FOLDER nginx|apache chromium|firefox|webkit
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { freePort } = require('./browser');
const { changes, makeBuild, uploadAll } = require('./builds');
const { startDisplay } = require('./display');
const { startEngine } = require('./engines');
const { keepOtherApp, shown, visitUntilKept, waitForBuildKept, waitForKept, workerActive } = require('./kept');
const { Learner, fields, waitFor } = require('./learner');
const { startPolicyReports } = require('./policy_reports');
const { stopGroup } = require('./processes');
const { pageFolder, startWebServer } = require('./web_servers');

const [pageSource, kind, engine] = process.argv.slice(2);

// Holds the page's offline script back until the program runs (the page notes it on its root
// element), so that it comes last: it has to learn that the program runs however late it comes,
// or a visit keeps nothing for offline use. Only the engines puppeteer drives let a test hold a
// request. Resolves to a function that ends the holding back and tells how many requests it held.
async function offlineScriptLast(page) {
  let held = 0;
  let failure = null;
  await page.setRequestInterception(true);
  const hold = async (request) => {
    if (/\/offline\.[0-9a-f]+\.js$/.test(new URL(request.url()).pathname)) {
      held += 1;
      await waitFor('the program running while its offline script is held back', () =>
        page.evaluate(() => document.documentElement.dataset.program === 'ready'), 60).catch((error) => { failure = error; });
    }
    await request.continue();
  };
  page.on('request', hold);
  return async () => {
    page.off('request', hold);
    await page.setRequestInterception(false);
    if (failure) throw failure;
    return held;
  };
}

// One exercise answered right; resolves once the points show.
async function rightAnswer(at, points) {
  const exercise = await at.newExercise(() => at.press(points === 1 ? 'Start' : 'Neue Aufgabe'));
  await at.answer(exercise.solution, exercise.denominator);
  await at.waitForText(fields.points, String(points));
}

async function main() {
  // A short name: Chromium's socket in it must fit into a socket's path of 107 bytes.
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'o-'));
  const site = path.join(scratch, 'site');
  const served = path.join(site, pageFolder);
  fs.cpSync(pageSource, served, { recursive: true });
  const second = makeBuild(pageSource, path.join(scratch, 'second'), changes.named('second'));
  const third = makeBuild(pageSource, path.join(scratch, 'third'), changes.named('third'));
  const port = await freePort();
  let reports;
  let server;
  let display;
  let driver;
  try {
    reports = await startPolicyReports();
    const serve = async () => { server = await startWebServer(kind, site, port, reports.policy); };
    await serve();
    const { url } = server;
    if (engine === 'webkit') display = await startDisplay();
    driver = await startEngine(engine, display?.display);
    const visitor = new Learner(driver);

    // The first visit, with offline.js last where the engine lets the test hold it back: a round's
    // first points through the server, and the page kept.
    const inOrder = driver.page && await offlineScriptLast(driver.page);
    await visitor.open(url);
    const pointsAtStart = await visitor.value(fields.points);
    if (engine === 'chromium') {
      const session = await driver.page.createCDPSession();
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'what keeps Chromium from installing the page');
    }
    await rightAnswer(visitor, 1);
    await waitFor('the page kept', () => workerActive(driver), 30);
    if (inOrder) assert.equal(await inOrder(), 1, 'requests of offline.js held back until the program ran');
    // Another app of the site keeps a cache of its own.
    await keepOtherApp(driver);

    // Without the server: the page, and a round's first step, at the page's address and at its
    // folder's.
    await server.stop();
    server = null;
    await visitor.reload();
    await visitor.newExercise(() => visitor.press('Start'));
    await visitor.open(url, '');
    await visitor.newExercise(() => visitor.press('Start'));

    // With the server again, a round; a new build put on the server in the middle of it, which
    // the browser finds (as it looks for one at any visit of the site and once a day).
    await serve();
    await visitor.open(url);
    await rightAnswer(visitor, 1);
    await driver.evaluate(() => { window.sameVisit = true; });
    uploadAll(second, served);
    await driver.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
    await waitForKept(driver, ['first', 'second']);
    // The round goes on in the same visit, with the build it started with.
    await rightAnswer(visitor, 2);
    assert.deepEqual(await driver.evaluate(() => [window.sameVisit, document.querySelector('meta[name=build]')]),
      [true, null], 'the visit in its round, on its build');

    // The next visit, a reload of the page, shows the new build; once it runs, the build before
    // goes, the other app's cache stays.
    await visitor.reload();
    assert.equal((await shown(driver)).build, 'second', 'the build of the next visit');
    assert.equal(await visitor.value(fields.points), pointsAtStart, 'points of the new visit');
    await visitUntilKept(driver, ['second']);

    // A build put on the server between visits: a visit finds it and keeps it, and the next
    // visit shows it at the latest.
    uploadAll(third, served);
    await visitor.reload();
    await waitForBuildKept(driver, 'third');
    await visitor.reload();
    assert.equal((await shown(driver)).build, 'third', 'the visit after');
    await visitUntilKept(driver, ['third']);

    assert.deepEqual(await reports.settled(driver), [], 'what the engine reported the security policy refused');
  } catch (error) {
    if (server) console.error(server.log());
    throw error;
  } finally {
    if (driver) await driver.stop();
    if (display) await stopGroup(display.pid);
    await server?.stop();
    await reports?.stop();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().then(() => console.log(`${engine} through ${kind}: the page plays, works offline and takes new builds at the next visit.`), (error) => {
  console.error(error.stack);
  process.exitCode = 1;
});
