// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// What Debian's nginx or Apache, set up with the project's settings (data/web/server/), answers
// for each file of the page: its type (the program as application/wasm, which browsers require to
// start it), the Brotli or gzip copy to a browser that takes it and the file itself to one that
// takes neither, each the same bytes once decoded, caches told that the answer varies with that;
// the page, its worker and everything that cannot run beside another build's page confirmed at
// every visit, faces and pictures kept for a week; an unchanged page confirmed without its
// contents; the server's own settings file not served.
// Usage: node server_answers_test.js PAGE_FOLDER nginx|apache|apache-site
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { freePort } = require('./browser');
const { pageFolder, startWebServer } = require('./web_servers');

const [page, kind] = process.argv.slice(2);

const revalidated = 'no-cache';
const week = 'max-age=604800';
// By the file's ending: its type, and how long browsers may keep it without asking.
const expected = {
  html: { type: /^text\/html; charset=utf-8$/, cache: revalidated },
  js: { type: /^(application|text)\/javascript(; charset=utf-8)?$/, cache: revalidated },
  wasm: { type: /^application\/wasm$/, cache: revalidated },
  webmanifest: { type: /^application\/manifest\+json(; charset=utf-8)?$/, cache: revalidated },
  txt: { type: /^text\/plain; charset=utf-8$/, cache: revalidated },
  woff2: { type: /^font\/woff2$/, cache: week },
  svg: { type: /^image\/svg\+xml$/, cache: week },
  png: { type: /^image\/png$/, cache: week },
};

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
    for (const name of files) {
      const ending = path.extname(name).slice(1);
      assert.ok(expected[ending], `${name}: a file of a kind the settings were not tried with`);
      const contents = fs.readFileSync(path.join(page, name));
      // Browsers that take Brotli, only gzip, neither.
      for (const [accepted, wanted] of [['gzip, deflate, br', 'br'], ['gzip, deflate', 'gzip'], ['identity', undefined]]) {
        const copy = wanted && fs.existsSync(path.join(page, `${name}.${wanted === 'br' ? 'br' : 'gz'}`)) ? wanted : undefined;
        const answer = await get(server.url + name, { 'Accept-Encoding': accepted });
        const what = `${name} to a browser that takes ${accepted}`;
        assert.equal(answer.status, 200, what);
        assert.match(answer.headers['content-type'], expected[ending].type, `${what}: type`);
        assert.equal(answer.headers['content-encoding'], copy, `${what}: encoding`);
        assert.ok(decoders[copy](answer.body).equals(contents), `${what}: the file's bytes`);
        assert.equal(answer.headers['cache-control'], expected[ending].cache, `${what}: how long browsers keep it`);
        if (fs.existsSync(path.join(page, `${name}.br`)))
          assert.match(answer.headers.vary ?? '', /\bAccept-Encoding\b/i, `${what}: told to vary`);
        // Confirmed without its contents while unchanged.
        const again = await get(server.url + name, { 'Accept-Encoding': accepted, 'If-None-Match': answer.headers.etag });
        assert.deepEqual([again.status, again.body.length], [304, 0], `${what}: confirmed unchanged`);
      }
    }
    const settings = await get(`${server.url}.htaccess`, {});
    assert.ok([403, 404].includes(settings.status), `the server's settings file answered ${settings.status}`);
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
