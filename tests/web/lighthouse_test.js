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

async function rate(page, url, settings, config) {
  const { default: lighthouse } = await load('lighthouse');
  const { lhr } = await lighthouse(`${url}bruchtrainer.html`, { logLevel: 'error', output: 'json' }, config, page);
  const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, category]) => [id, Math.round(category.score * 100)]));
  const figures = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift',
    'speed-index', 'interactive'].map((id) => `${lhr.audits[id].title} ${lhr.audits[id].displayValue}`);
  console.log(`${settings}: ${JSON.stringify(scores)}; ${figures.join(', ')}`);
  const slow = settings === 'mobile' && scores.performance < mobilePerformance
    ? [`${settings}, performance: ${scores.performance}, below ${mobilePerformance}`] : [];
  return [...slow, ...mustBeFull.flatMap((category) => failingAudits(lhr, category).map((audit) => `${settings}, ${category}: ${audit}`))];
}

async function main() {
  const { default: desktop } = await load('lighthouse/core/config/desktop-config.js');
  const failing = [];
  for (const [settings, config] of [['mobile', undefined], ['desktop', desktop]]) {
    await withPage(pageFolder, async (page, url) => failing.push(...await rate(page, url, settings, config)));
  }
  assert.deepEqual(failing, [], 'audits that failed');
}

main().then(() => console.log(`Lighthouse rates accessibility, best practices and SEO 100, and mobile performance ${mobilePerformance} or more.`), (error) => {
  console.error(error.message);
  process.exitCode = 1;
});
