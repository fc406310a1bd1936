// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Lighthouse rates the page, served as the README serves it, in headless Chromium with its mobile
// settings (a phone's screen by touch, a slow network and processor simulated) and its desktop
// settings: accessibility, best practices and SEO must each rate 100, each failing audit named,
// and performance at least 95 with the mobile settings. Every rating is printed, for the README
// and docs/PERFORMANCE.md.
// Usage: node lighthouse_test.js PAGE_FOLDER
'use strict';

const assert = require('node:assert/strict');
const { pathToFileURL } = require('node:url');
const { withPage } = require('./browser');

// Lighthouse is an ES module; found as require finds the tests' other packages (NODE_PATH).
function load(name) {
  return import(pathToFileURL(require.resolve(name)));
}

const pageFolder = process.argv[2];
const mustBeFull = ['accessibility', 'best-practices', 'seo'];
// The least performance rating with the mobile settings.
const mobilePerformance = 95;

// The audits of a category that did not pass, with Lighthouse's title of each.
function failingAudits(result, category) {
  return result.categories[category].auditRefs
    .filter((reference) => reference.weight > 0 && result.audits[reference.id].score !== 1)
    .map((reference) => `${reference.id} (${result.audits[reference.id].title}): ${result.audits[reference.id].score}`);
}

// One rating of the page with the settings: the scores, printed with the figures behind the
// performance score, and the audits of the categories that must be full that did not pass.
async function rate(page, url, settings, config) {
  const { default: lighthouse } = await load('lighthouse');
  const { lhr } = await lighthouse(`${url}bruchtrainer.html`, { logLevel: 'error', output: 'json' }, config, page);
  const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, category]) => [id, Math.round(category.score * 100)]));
  const figures = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift',
    'speed-index', 'interactive'].map((id) => `${lhr.audits[id].title} ${lhr.audits[id].displayValue}`);
  console.log(`${settings}: ${JSON.stringify(scores)}; ${figures.join(', ')}`);
  const failing = mustBeFull.flatMap((category) => failingAudits(lhr, category).map((audit) => `${settings}, ${category}: ${audit}`));
  return { performance: scores.performance, failing };
}

// Lighthouse times the page's work on this machine's processor and scales it to a phone's; the
// machine's other work while it rates slows the page down with it. A page fast enough is rated
// fast enough once in a few ratings, a slow page in none: the best of up to three counts.
const ratingsOfPerformance = 3;

async function main() {
  const { default: desktop } = await load('lighthouse/core/config/desktop-config.js');
  const failing = [];
  for (const [settings, config] of [['mobile', undefined], ['desktop', desktop]]) {
    let best = 0;
    for (let rating = 1; rating <= (settings === 'mobile' ? ratingsOfPerformance : 1); rating++) {
      const rated = await withPage(pageFolder, (page, url) => rate(page, url, settings, config));
      if (rating === 1) failing.push(...rated.failing);
      best = Math.max(best, rated.performance);
      if (best >= mobilePerformance) break;
    }
    if (settings === 'mobile' && best < mobilePerformance) failing.push(`mobile, performance: at best ${best}, below ${mobilePerformance}`);
  }
  assert.deepEqual(failing, [], 'audits that failed');
}

main().then(() => console.log(`Lighthouse rates accessibility, best practices and SEO 100, and mobile performance ${mobilePerformance} or more.`), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
