// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// New builds of the real page put on a server as schools upload them, file by file, and what a
// browser that keeps the page for offline use makes of them, in one engine. Each case starts from
// a build kept and started by two visits, served by Debian's nginx with the project's settings.
// The other builds are the page's own, changed and made again with the build's tools
// (builds.js): a build that tells itself apart by its name, one whose program aborts or throws at
// start, one that crashes in a round, one with a script the page does not own.
//
// Usage: node update_test.js PAGE_FOLDER ENGINE CASE
//   ENGINE: chromium, firefox or webkit
//   CASE: torn-upload, truncated-program, failed-install, two-pages, aborting-new-build,
//         throwing-new-build, notes-lost, notes-lost-new-build, notes-held, slow-server,
//         broken-kept-build, kept-build-failing-once, foreign-script, crash-in-a-round,
//         worker-bytes-changed, storage-full (Chromium alone)
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { freePort } = require('./browser');
const { changes, fileOf, makeBuild, named, upload, uploadAll } = require('./builds');
const { startDisplay } = require('./display');
const { startEngine } = require('./engines');
const {
  keepOtherApp, leaveNoNotes, shown, visitUntilKept, waitForBuildKept, waitForFailure, waitForKept, workerActive,
} = require('./kept');
const { Learner, pageFile, waitFor } = require('./learner');
const { stopGroup } = require('./processes');
const { pageFolder, startWebServer } = require('./web_servers');

const [pageSource, engine, caseName] = process.argv.slice(2);

// Waits until the page shows the build with its program running.
async function waitForBuild(driver, build, seconds = 60) {
  let seen;
  await waitFor(`build "${build}" running`, async () => {
    seen = await shown(driver);
    return seen.build === build && seen.program === 'ready';
  }, seconds).catch((error) => { throw new Error(`${error.message}; the page shows ${JSON.stringify(seen)}`); });
}

// A visit: the page loaded again, showing the build with its program running.
async function visit(driver, build) {
  await driver.reload();
  await waitForBuild(driver, build);
}

// Has the browser look for a new build on the server, as it does at each visit, and resolves to
// what became of it: 'kept', 'refused' or 'none' (nothing new found).
function lookForNewBuild(driver) {
  return driver.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const before = registration.active;
    await registration.update().catch(() => {});
    // A new worker may have kept its build and taken over already.
    const found = registration.installing ?? registration.waiting ??
      (registration.active !== before ? registration.active : null);
    if (!found) return 'none';
    await new Promise((resolve) => {
      const settled = () => found.state !== 'installing';
      if (settled()) resolve();
      else found.addEventListener('statechange', () => { if (settled()) resolve(); });
    });
    return found.state === 'redundant' ? 'refused' : 'kept';
  });
}

// Resolves once the page's service worker registration has done what the page asked of it so far:
// a registration takes such requests one after the other, and this one, to look for a new build,
// comes last.
function registrationSettled(driver) {
  return driver.evaluate(async () => {
    await (await navigator.serviceWorker.getRegistration())?.update().catch(() => {});
  });
}

// A visit finds the new build on the server and keeps it: behind the running build, which the
// visit shows at once, or, should the browser have kept it before it shows the page, already in
// its place. The next visit shows it.
async function newBuildTakesOver(driver, running, next) {
  await driver.reload();
  await waitFor(`build "${running}" or "${next}" running`, async () => {
    const { build, program } = await shown(driver);
    return [running, next].includes(build) && program === 'ready';
  }, 60);
  await waitForBuildKept(driver, next);
  await visit(driver, next);
}

// Puts these bytes into every kept build in place of its program's code. (A script put in place of
// the program's own may never run: Chromium may take the script it ran last from its memory.)
function replaceKeptCode(driver, bytes) {
  return driver.evaluate(async (base64) => {
    const code = Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const file = (await cache.keys()).find((request) => request.url.endsWith('.wasm'));
      if (file) await cache.put(file, new Response(code, { headers: { 'Content-Type': 'application/wasm' } }));
    }
  }, bytes.toString('base64'));
}
const spoiltCode = Buffer.from('no program');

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

// A new build uploaded whole whose program cannot start, made so by fault: kept, as nothing tells
// it from a good one before it runs. The visit that tries it falls back at once to the build kept
// before, and so does every visit after, online and offline: the faulty build is not tried again.
// Once a good build is on the server, it is kept and shown.
async function faultyNewBuild({ driver, served, build, stopServer, restartServer }, fault) {
  uploadAll(build('broken', fault), served);
  assert.equal(await lookForNewBuild(driver), 'kept', 'the faulty build kept');
  await waitForKept(driver, ['broken', 'first']);
  for (let visits = 0; visits < 4; visits++) await visit(driver, 'first');
  await visitUntilKept(driver, ['first']);
  await stopServer();
  await visit(driver, 'first');
  await restartServer();
  await visit(driver, 'first');

  uploadAll(build('second'), served);
  await newBuildTakesOver(driver, 'first', 'second');
}

// Each case begins with a build (`first`, unless the case names its own) on the server, kept and
// started by two visits: `driver` shows its page, controlled by its service worker. build(name,
// change) makes another build of the page beside it, not on the server yet.
const cases = {
  // A new page and worker on the server, the files they name not yet: refused. The page goes on
  // with its kept build, online and offline. A page loaded past the worker (a forced reload)
  // fails with what the server has, and leaves the kept build alone. Once the upload is done, the
  // next visits find the new build and show it.
  async 'torn-upload'({ driver, served, build, stopServer, restartServer }) {
    const second = build('second');
    upload(second, served, [pageFile, named(second).worker]);
    assert.equal(await lookForNewBuild(driver), 'refused', 'a new page without its files');
    await visit(driver, 'first');
    // Only Chromium's driver reloads past the worker; the WebDriver of Firefox and WebKit cannot.
    if (engine === 'chromium') {
      await driver.page.reload({ ignoreCache: true });
      await waitForFailure(driver);
      await visit(driver, 'first');
    }
    await stopServer();
    await visit(driver, 'first');

    await restartServer();
    uploadAll(second, served);
    await newBuildTakesOver(driver, 'first', 'second');
  },

  // The whole new build uploaded, its program's script cut off halfway (an upload broken off,
  // before the compressed copies): refused, the kept build runs.
  async 'truncated-program'({ driver, served, build }) {
    const second = build('second');
    uploadAll(second, served);
    const program = fileOf(second, 'bruchtrainer.', '.js');
    const whole = fs.readFileSync(path.join(second, program));
    fs.writeFileSync(path.join(served, program), whole.subarray(0, whole.length / 2));
    for (const copy of ['br', 'gz']) fs.rmSync(path.join(served, `${program}.${copy}`));
    assert.equal(await lookForNewBuild(driver), 'refused', 'a cut-off program');
    await visit(driver, 'first');
  },

  // A file of the new build not on the server yet: the install fails and leaves nothing behind,
  // the kept build runs. A later visit finds the whole build, the one after shows it, and the
  // build before goes.
  async 'failed-install'({ driver, served, build }) {
    const second = build('second');
    uploadAll(second, served);
    const program = fileOf(second, 'bruchtrainer.', '.js');
    for (const file of [program, `${program}.br`, `${program}.gz`]) fs.rmSync(path.join(served, file));
    assert.equal(await lookForNewBuild(driver), 'refused', 'a build with a file missing');
    await visit(driver, 'first');
    await waitForKept(driver, ['first']);

    upload(second, served, [program]);
    await newBuildTakesOver(driver, 'first', 'second');
    await visitUntilKept(driver, ['second']);
  },

  // A new build kept while a page is open in a round: a page opened beside it shows the new build,
  // and the open page goes on with its own, whose files stay kept while it is open. Once it is
  // closed, the build before goes.
  async 'two-pages'({ driver, url, served, build }) {
    const learner = new Learner(driver);
    await learner.reload();
    await learner.newExercise(() => learner.press('Start'));
    await driver.evaluate(() => { window.sameVisit = true; });
    uploadAll(build('second'), served);
    assert.equal(await lookForNewBuild(driver), 'kept', 'the second build kept');

    const other = await driver.newTab();
    await other.goto(url + pageFile);
    await waitForBuild(other, 'second');
    await other.reload();
    await waitForBuild(other, 'second');
    await driver.front();
    await learner.newExercise(() => learner.press('Neue Runde'));
    assert.deepEqual(await shown(driver), { build: 'first', program: 'ready', status: '' }, 'the first page');
    assert.equal(await driver.evaluate(() => window.sameVisit), true, 'the first page, on its visit');
    await waitForKept(other, ['first', 'second']);

    await driver.close();
    await other.front();
    await visitUntilKept(other, ['second']);
  },

  // A new build uploaded whole whose program aborts at start (a fault of the build itself).
  'aborting-new-build': (context) => faultyNewBuild(context, changes.abortingAtStart),
  // The same, its program throwing at start instead.
  'throwing-new-build': (context) => faultyNewBuild(context, changes.throwingAtStart),
  // The kept build's cache without notes of it (lost, or a worker's of another version of them):
  // the visit comes from the server, and once its program starts, the worker keeps its build anew,
  // for the visits without the server.
  async 'notes-lost'({ driver, stopServer }) {
    await leaveNoNotes(driver);
    await visit(driver, 'first');
    await registrationSettled(driver);
    await stopServer();
    await visit(driver, 'first');
  },
  // The same with a new build on the server, its worker not yet: the page that starts is the new
  // build's, and the worker in charge keeps nothing of its own for it. Once the new worker is
  // there, it keeps its build, and the cache left without notes goes.
  async 'notes-lost-new-build'({ driver, served, build }) {
    await leaveNoNotes(driver);
    const second = build('second');
    const { worker } = named(second);
    uploadAll(second, served);
    upload(pageSource, served, [worker]);
    await visit(driver, 'second');
    await registrationSettled(driver);
    upload(second, served, [worker]);
    assert.equal(await lookForNewBuild(driver), 'kept', 'the new build');
    await waitForKept(driver, ['second']);
  },

  // The notes held for good by another (as by a worker stuck in a change of them: the lock they are
  // changed under is named as their cache, the page's cache without a page): every visit starts
  // all the same, online and offline, well within the 10 s that a change waits for the lock, as no
  // navigation waits for a note.
  async 'notes-held'({ driver, url, stopServer }) {
    const other = await driver.newTab();
    await other.goto(url + pageFile);
    await waitForBuild(other, 'first');
    await other.evaluate(async (page) => {
      for (const name of await caches.keys()) {
        if (name.startsWith('bruchtrainer-') && !(await (await caches.open(name)).match(page))) {
          navigator.locks.request(name, () => new Promise(() => {}));
        }
      }
    }, pageFile);
    await driver.front();
    for (const server of ['online', 'offline']) {
      if (server === 'offline') await stopServer();
      const start = Date.now();
      await driver.reload();
      await waitForBuild(driver, 'first', 8);
      assert.ok(Date.now() - start < 8000, `a visit ${server} took ${Date.now() - start} ms`);
    }
  },

  // The server takes requests and answers none: a visit starts from the kept build at once, a new
  // visit as a reload. A visit that waited for the server would not start at all.
  async 'slow-server'({ driver, url, stopServer, port }) {
    await stopServer();
    const silent = await startSilentServer(port);
    try {
      await driver.reload();
      await waitForBuild(driver, 'first', 10);
      await driver.goto(url + pageFile);
      await waitForBuild(driver, 'first', 10);
    } finally {
      await silent.stop();
    }
  },

  // The kept build cannot start (its program damaged in the browser's cache): the page says so,
  // the build is dropped and the page loads again at once, from the server, which has it whole:
  // it starts, and is kept anew for the visits without the server. Another app's cache stays.
  async 'broken-kept-build'({ driver, stopServer }) {
    await replaceKeptCode(driver, spoiltCode);
    await driver.reload();
    await waitForBuild(driver, 'first');
    await waitForKept(driver, ['first']);
    await visit(driver, 'first');
    await stopServer();
    await visit(driver, 'first');
  },

  // The kept build, the only one, fails once without the server (its program spoilt for a while,
  // as a device short of memory fails it): the page says so, and the next visit without the
  // server tries it again, and it starts.
  async 'kept-build-failing-once'({ driver, stopServer }) {
    await stopServer();
    await replaceKeptCode(driver, spoiltCode);
    await driver.reload();
    await waitForFailure(driver);
    // Put back whole on the page as it is then: the worker may have had it load again.
    const whole = fs.readFileSync(path.join(pageSource, fileOf(pageSource, 'bruchtrainer.', '.wasm')));
    await waitFor('the code put back', () => replaceKeptCode(driver, whole).then(() => true, () => false), 30);
    await visit(driver, 'first');
  },

  // A script the page does not own (as a school's filter puts one into a page) rejects a promise
  // nobody handles and throws, before the program runs, at every visit: the program runs, and the
  // build stays kept for a visit without the server.
  async 'foreign-script'({ driver, stopServer }) {
    await visit(driver, 'foreign');
    await registrationSettled(driver);
    await stopServer();
    await visit(driver, 'foreign');
  },

  // The program crashes in a round: the page says so. The learner closes it and comes back later
  // without the server: the build stays kept.
  async 'crash-in-a-round'({ driver, url, stopServer }) {
    const learner = new Learner(driver);
    await learner.reload();
    const exercise = await learner.newExercise(() => learner.press('Start'));
    await learner.answer(exercise.solution, exercise.denominator);
    await waitFor('the page saying that the program crashed', async () =>
      (await shown(driver)).status === 'Bruchtrainer ist abgestürzt. Bitte die Seite neu laden.', 30);
    await registrationSettled(driver);
    const later = await driver.newTab();
    await driver.close();
    await stopServer();
    await later.front();
    await later.goto(url + pageFile);
    await waitForBuild(later, 'crash');
  },

  // The worker on the server changed in its bytes alone (an upload that changes line endings), the
  // program there cut off: the browser takes the changed worker, which knows its build as kept and
  // fetches nothing. That build stays kept, online and offline.
  async 'worker-bytes-changed'({ driver, served, stopServer }) {
    const worker = path.join(served, named(served).worker);
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replaceAll('\n', '\r\n'));
    for (const copy of ['br', 'gz']) fs.rmSync(`${worker}.${copy}`);
    const program = path.join(served, fileOf(served, 'bruchtrainer.', '.wasm'));
    const whole = fs.readFileSync(program);
    fs.writeFileSync(program, whole.subarray(0, whole.length / 2));
    for (const copy of ['br', 'gz']) fs.rmSync(`${program}.${copy}`);
    assert.equal(await lookForNewBuild(driver), 'kept', 'the changed worker');
    for (let visits = 0; visits < 3; visits++) await visit(driver, 'first');
    await stopServer();
    await visit(driver, 'first');
  },

  // The device's storage full (the site's quota set below what it keeps, as only Chromium's
  // DevTools protocol lets a test do): nothing more can be written, and every visit still shows
  // the kept build, online and offline.
  async 'storage-full'({ driver, url, stopServer }) {
    const session = await driver.page.createCDPSession();
    await session.send('Storage.overrideQuotaForOrigin', { origin: new URL(url).origin, quotaSize: 1 });
    await assert.rejects(keepOtherApp(driver), /QuotaExceededError/, 'a write with the storage full');
    await visit(driver, 'first');
    await visit(driver, 'first');
    await stopServer();
    await visit(driver, 'first');
  },
};

// The build a case starts with, when not the page as built.
const firstBuilds = {
  'foreign-script': ['foreign', changes.withForeignScript],
  'crash-in-a-round': ['crash', changes.crashingMidRound],
};

async function main() {
  const test = cases[caseName];
  if (!test) throw new Error(`no case ${caseName}: ${Object.keys(cases).join(', ')}`);
  // A short name: Chromium's socket in it must fit into a socket's path of 107 bytes.
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'u-'));
  const site = path.join(scratch, 'site');
  const served = path.join(site, pageFolder);
  // A build of the page named so, changed besides by change if given.
  const build = (name, change = () => {}) => makeBuild(pageSource, path.join(scratch, name), (folder) => {
    change(folder);
    changes.named(name)(folder);
  });
  const [firstName, firstChange] = firstBuilds[caseName] ?? ['first'];
  fs.mkdirSync(served, { recursive: true });
  uploadAll(firstChange ? build(firstName, firstChange) : pageSource, served);
  const port = await freePort();
  let server = null;
  let display;
  let driver;
  const stopServer = async () => {
    await server?.stop();
    server = null;
  };
  try {
    server = await startWebServer('nginx', site, port);
    const { url } = server;
    if (engine === 'webkit') display = await startDisplay();
    driver = await startEngine(engine, display?.display);
    // The first visit keeps the build, the second runs it from what was kept.
    await driver.goto(url + pageFile);
    await waitForBuild(driver, firstName);
    await waitFor('the build kept', () => workerActive(driver), 30);
    await keepOtherApp(driver);
    await visit(driver, firstName);
    assert.equal(await driver.evaluate(() => navigator.serviceWorker.controller !== null), true, 'the page controlled');
    await test({
      driver, url, served, build, port, stopServer,
      restartServer: async () => { server = await startWebServer('nginx', site, port); },
    });
  } catch (error) {
    if (server) console.error(server.log());
    throw error;
  } finally {
    if (driver) await driver.stop();
    if (display) await stopGroup(display.pid);
    await stopServer();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().then(() => console.log(`${caseName} in ${engine}: a build that started stays kept, new builds come whole.`), (error) => {
  console.error(error.stack);
  process.exitCode = 1;
});
