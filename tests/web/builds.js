// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Other builds of the real page, made as the build makes the page: a copy of the page folder,
// changed, then named after its contents, given its service worker and compressed by the build's
// own tools (named by the environment variables HASH_NAMES, WRITE_SERVICE_WORKER,
// SERVICE_WORKER_TEMPLATE and COMPRESS_PAGE). And uploads of a build onto a server's folder, file
// by file, as a school uploads one.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { pageFile } = require('./learner');

const copies = /\.(br|gz)$/;

// What the page names: its worker (data-service-worker) and its manifest, which keep their names.
function named(folder) {
  const text = fs.readFileSync(path.join(folder, pageFile), 'utf8');
  return {
    worker: /data-service-worker="([^"]+)"/.exec(text)[1],
    manifest: /<link rel="manifest" href="([^"]+)"/.exec(text)[1],
  };
}

// The file of the folder whose name begins so and ends so (a file named after its contents).
function fileOf(folder, start, ending) {
  const found = fs.readdirSync(folder).filter((name) => name.startsWith(start) && name.endsWith(ending) && !copies.test(name));
  if (found.length !== 1) throw new Error(`not one file ${start}….${ending} in ${folder}: ${found}`);
  return found[0];
}

// Changes the text of a file of the folder: change(text) returns the new text, which must differ.
function edit(folder, name, change) {
  const file = path.join(folder, name);
  const text = fs.readFileSync(file, 'utf8');
  const changed = change(text);
  if (changed === text) throw new Error(`${name} unchanged`);
  fs.writeFileSync(file, changed);
}

// A build made from the page in source, written into folder: change(folder) changes its files,
// then the build's tools name them, write the worker and the compressed copies.
function makeBuild(source, folder, change) {
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(source, folder, { recursive: true, filter: (file) => !copies.test(file) });
  const { worker, manifest } = named(source);
  fs.rmSync(path.join(folder, worker));
  change(folder);
  const python = (tool, ...args) => execFileSync('/usr/bin/python3', ['-B', process.env[tool], ...args]);
  python('HASH_NAMES', folder, pageFile, manifest);
  python('WRITE_SERVICE_WORKER', process.env.SERVICE_WORKER_TEMPLATE, folder, worker, pageFile);
  python('COMPRESS_PAGE', folder);
  return folder;
}

// The program's script doing this first where it sets up the form.
const failingAtStart = (fault) => (folder) => edit(folder, fileOf(folder, 'bruchtrainer.', '.js'),
  (text) => text.replace('function SetInert(name,inert){', `function SetInert(name,inert){${fault};`));

// The changes the tests make, each a function of the build's folder.
const changes = {
  // The build of another day: its program differs, and its page tells it apart by its name
  // (<meta name="build">).
  named: (name) => (folder) => {
    edit(folder, fileOf(folder, 'bruchtrainer.', '.js'), (text) => `${text}// The build "${name}".\n`);
    edit(folder, pageFile, (text) => text.replace('<title>', `<meta name="build" content="${name}">\n    <title>`));
  },
  // The program fails where it sets up the form, before it runs: a fault of the build itself. It
  // aborts, or it throws, as a call of the page does on an element that is not there.
  abortingAtStart: failingAtStart('abort("a fault at start")'),
  throwingAtStart: failingAtStart('document.getElementById("no such control").inert=false'),
  // The program aborts as it tells of the first right answer: a crash in the middle of a round.
  crashingMidRound: (folder) => edit(folder, fileOf(folder, 'bruchtrainer.', '.js'),
    (text) => text.replace('function AnnounceOnPage(news){',
      'function AnnounceOnPage(news){if(UTF8ToString(news).startsWith("Richtig"))abort("a crash in a round");')),
  // A script the page does not own, as a school's filter puts one into pages to watch the scripts
  // it loads: as the page loads and as each script has loaded (the program's before it runs), it
  // rejects a promise nobody handles, and throws.
  withForeignScript: (folder) => {
    fs.writeFileSync(path.join(folder, 'filter.js'), `'use strict';
Promise.reject(new Error('a filter failing'));
document.addEventListener('load', (event) => {
  if (event.target.tagName !== 'SCRIPT') return;
  Promise.reject(new Error('a filter failing after a script'));
  setTimeout(() => { throw new Error('a filter throwing'); });
}, true);
`);
    edit(folder, pageFile, (text) => text.replace('<title>', '<script src="filter.js"></script>\n    <title>'));
  },
};

// Copies these files of a build, each with its compressed copies, onto the server's folder, one
// at a time, over what is there.
function upload(build, served, names) {
  for (const name of names) {
    for (const file of [name, `${name}.br`, `${name}.gz`]) {
      if (fs.existsSync(path.join(build, file))) fs.copyFileSync(path.join(build, file), path.join(served, file));
    }
  }
}

// The whole build, the files named after their contents first, the page and its worker last, as
// a careful school uploads it.
function uploadAll(build, served) {
  const names = fs.readdirSync(build).filter((name) => !copies.test(name));
  const { worker, manifest } = named(build);
  const last = [manifest, pageFile, worker];
  upload(build, served, [...names.filter((name) => !last.includes(name)), ...last]);
}

module.exports = { changes, fileOf, makeBuild, named, upload, uploadAll };
