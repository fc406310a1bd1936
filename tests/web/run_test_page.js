// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Runs a Qt Test program built for the browser: opens its page, served from the page's folder, in
// headless Chromium and passes the test's output on from the page's console. Succeeds when the
// tests reach their totals with none failed and nothing was thrown in the page.
// Usage: node run_test_page.js PATH/TO/TEST.html
'use strict';

const path = require('node:path');
const { waitFor, withPage } = require('./browser');

const testPage = process.argv[2];

withPage(path.dirname(testPage), async (page, url, pageErrors) => {
  let totals;
  let aborted = false;
  page.on('console', (message) => {
    const counts = /^Totals: (\d+) passed, (\d+) failed/.exec(message.text());
    if (counts) totals = { passed: Number(counts[1]), failed: Number(counts[2]) };
    if (message.text().startsWith('Aborted(')) aborted = true;
  });
  await page.goto(url + path.basename(testPage));
  await waitFor('test totals', () => totals || aborted || pageErrors.length > 0, 300);
  for (const error of pageErrors) console.error(`thrown in the page: ${error}`);
  return totals !== undefined && totals.failed === 0 && totals.passed > 0 && pageErrors.length === 0;
}).then((passed) => {
  process.exitCode = passed ? 0 : 1;
}, (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
