// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// A first visit in the middle of an upload, in one engine, served by Debian's nginx with the
// project's settings: the page is on the server, a file of its program only half written, its
// compressed copies not yet there. The page says that the program could not be loaded, and a
// reload after the upload starts it, though the browser keeps a file named after its contents for
// a year without asking the server again. So for the program's script and for its code.
//
// The upload ends while the page that could not start asks the server for the file again: the
// test holds every request for the file but the page's first until the file is whole, which only
// the engines puppeteer drives let it do.
// Usage: node first_visit_during_upload_test.js PAGE_FOLDER chromium|firefox
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { freePort } = require('./browser');
const { fileOf, upload } = require('./builds');
const { startEngine } = require('./engines');
const { shown, waitForFailure } = require('./kept');
const { pageFile, waitFor } = require('./learner');
const { pageFolder, startWebServer } = require('./web_servers');

const [pageSource, engine] = process.argv.slice(2);

// The program's files, by their endings.
const programFiles = { script: '.js', code: '.wasm' };

// The visit, with the file of the program that ends so half written on the server.
async function visitDuringUpload(scratch, ending) {
  const site = path.join(scratch, ending.slice(1));
  const served = path.join(site, pageFolder);
  fs.cpSync(pageSource, served, { recursive: true });
  const file = fileOf(served, 'bruchtrainer.', ending);
  const whole = fs.readFileSync(path.join(served, file));
  fs.writeFileSync(path.join(served, file), whole.subarray(0, whole.length / 2));
  for (const copy of ['br', 'gz']) fs.rmSync(path.join(served, `${file}.${copy}`));
  const uploadDone = () => upload(pageSource, served, [file]);
  let server;
  let driver;
  try {
    server = await startWebServer('nginx', site, await freePort());
    driver = await startEngine(engine);
    let asked = 0;
    await driver.page.setRequestInterception(true);
    driver.page.on('request', (request) => {
      if (new URL(request.url()).pathname.endsWith(`/${file}`) && ++asked > 1) uploadDone();
      request.continue();
    });
    await driver.goto(server.url + pageFile);
    await waitForFailure(driver);
    uploadDone();
    await driver.reload();
    await waitFor('the program running after a reload', async () => (await shown(driver)).program === 'ready', 30);
  } catch (error) {
    if (server) console.error(server.log());
    throw error;
  } finally {
    if (driver) await driver.stop();
    await server?.stop();
  }
}

async function main() {
  // A short name: Chromium's socket in it must fit into a socket's path of 107 bytes.
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'f-'));
  try {
    for (const [name, ending] of Object.entries(programFiles)) {
      console.log(`The program's ${name} half written:`);
      await visitDuringUpload(scratch, ending);
    }
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().then(() => console.log(`in ${engine}: a reload after the upload starts the page that a first visit found half uploaded.`), (error) => {
  console.error(error.stack);
  process.exitCode = 1;
});
