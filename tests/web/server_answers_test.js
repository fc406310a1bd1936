// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// What Debian's nginx or Apache, set up with the project's settings (data/web/server/), answers
// for each file of the page and for the folder's own address, which gives the page: its type (the
// program as application/wasm, which browsers require to start it), the Brotli or gzip copy to a
// browser that takes it and the file itself to one that takes neither, each the same bytes once
// decoded, caches told that the answer varies with that; the page, its manifest and its worker
// confirmed at every visit, every file named after its contents kept for a year; an unchanged
// file confirmed without its contents; the security policy and the other safety headers on every
// answer, an error's too; the server's own settings file not served.
// Usage: node server_answers_test.js PAGE_FOLDER nginx|apache|apache-site
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { freePort } = require('./browser');
const { pageFile } = require('./learner');
const { pageFolder, startWebServer } = require('./web_servers');

const [page, kind] = process.argv.slice(2);

// By the file's ending: its type.
const types = {
  html: /^text\/html; charset=utf-8$/,
  css: /^text\/css(; charset=utf-8)?$/,
  js: /^(application|text)\/javascript(; charset=utf-8)?$/,
  wasm: /^application\/wasm$/,
  webmanifest: /^application\/manifest\+json(; charset=utf-8)?$/,
  txt: /^text\/plain; charset=utf-8$/,
  woff2: /^font\/woff2$/,
  svg: /^image\/svg\+xml$/,
  png: /^image\/png$/,
};
// How long browsers may keep a file without asking: a year when it is named after its contents
// (name.HASH.ending), else not at all.
function cacheControl(name) {
  return /\.[0-9a-f]{8}\.[a-z0-9]+$/.test(name) ? 'max-age=31536000, immutable' : 'no-cache';
}
// On every answer.
const safety = {
  'content-security-policy': "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
    "object-src 'none'; base-uri 'none'; frame-ancestors 'self'",
  'x-content-type-options': 'nosniff',
  'referrer-policy': 'no-referrer',
};

function assertSafe(answer, what) {
  for (const [header, value] of Object.entries(safety)) assert.equal(answer.headers[header], value, `${what}: ${header}`);
}

function get(url, headers) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
      response.on('error', reject);
    }).on('error', reject);
  });
}

const decoders = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, undefined: (body) => body };

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'answers-'));
  const site = path.join(scratch, 'site');
  fs.cpSync(page, path.join(site, pageFolder), { recursive: true });
  let server;
  try {
    server = await startWebServer(kind, site, await freePort());
    const files = fs.readdirSync(page).filter((name) => !/\.(br|gz)$/.test(name));
    // Each file at its address, and the page at the folder's.
    for (const [address, name] of [...files.map((file) => [file, file]), ['', pageFile]]) {
      const ending = path.extname(name).slice(1);
      assert.ok(types[ending], `${name}: a file of a kind the settings were not tried with`);
      const contents = fs.readFileSync(path.join(page, name));
      // Browsers that take Brotli, only gzip, neither.
      for (const [accepted, wanted] of [['gzip, deflate, br', 'br'], ['gzip, deflate', 'gzip'], ['identity', undefined]]) {
        const copy = wanted && fs.existsSync(path.join(page, `${name}.${wanted === 'br' ? 'br' : 'gz'}`)) ? wanted : undefined;
        const answer = await get(server.url + address, { 'Accept-Encoding': accepted });
        const what = `${server.url + address} to a browser that takes ${accepted}`;
        assert.equal(answer.status, 200, what);
        assert.match(answer.headers['content-type'], types[ending], `${what}: type`);
        assert.equal(answer.headers['content-encoding'], copy, `${what}: encoding`);
        assert.ok(decoders[copy](answer.body).equals(contents), `${what}: the file's bytes`);
        assert.equal(answer.headers['cache-control'], cacheControl(name), `${what}: how long browsers keep it`);
        assertSafe(answer, what);
        if (fs.existsSync(path.join(page, `${name}.br`)))
          assert.match(answer.headers.vary ?? '', /\bAccept-Encoding\b/i, `${what}: told to vary`);
        // Confirmed without its contents while unchanged.
        const again = await get(server.url + address, { 'Accept-Encoding': accepted, 'If-None-Match': answer.headers.etag });
        assert.deepEqual([again.status, again.body.length], [304, 0], `${what}: confirmed unchanged`);
      }
    }
    const settings = await get(`${server.url}.htaccess`, {});
    assert.ok([403, 404].includes(settings.status), `the server's settings file answered ${settings.status}`);
    const missing = await get(`${server.url}missing.js`, {});
    assert.equal(missing.status, 404, 'a file that is not there');
    assertSafe(missing, 'an answer for a file that is not there');
  } catch (error) {
    if (server) console.error(server.log());
    throw error;
  } finally {
    await server?.stop();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().then(() => console.log(`${kind} sends each file of the page as it should.`), (error) => {
  console.error(error.stack);
  process.exitCode = 1;
});
