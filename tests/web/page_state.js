// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// What the program tells the page of its controls and news (platform/page_mirror_web.cpp,
// platform/screen_reader_news_web.cpp), as the page's own mirror hears it. The program announces
// a step's news while it handles the step and tells the page its controls after it: a test that
// reads the controls once the news has come waits for them to be told.
// `page` is a puppeteer page or any object with its evaluate(fn, ...args).
'use strict';

const { waitFor } = require('./processes');

// Runs in the page: from now on window.programState holds the controls the program last told the
// page of, with newsBefore, how much news had come by then, and window.programNews every piece
// of news it announced.
function listenToProgram() {
  window.programNews = [];
  window.addEventListener('programcontrols', (event) => {
    window.programState = { ...JSON.parse(event.detail), newsBefore: window.programNews.length };
  });
  window.addEventListener('programnews', (event) => window.programNews.push(event.detail));
}

// Listens from the first script of every document on.
async function recordProgram(page) {
  await page.evaluateOnNewDocument(listenToProgram);
}

// Listens from now on in the document the page shows.
async function listenNow(page) {
  await page.evaluate(listenToProgram);
}

// The text the program's field of that accessible name held when last told, or nothing.
async function fieldText(page, name) {
  return page.evaluate((wanted) => window.programState?.windows.flatMap((window) => window.controls)
    .find((control) => control.name === wanted)?.text, name);
}

// Does step() and resolves to the exercise it brought, { news, whole, numerator, denominator }:
// once the program has announced a new exercise ("Aufgabe: 2 Ganze und 3 Fünftel.") and then told
// the page fields that hold the numbers the news names.
async function newExercise(page, step) {
  const newsBefore = await page.evaluate(() => window.programNews.length);
  await step();
  let seen;
  await waitFor('new exercise in the fields', async () => {
    seen = await page.evaluate((since) => {
      const at = window.programNews.findLastIndex((news) => news.startsWith('Aufgabe: '));
      const state = window.programState;
      if (at < since || !state || state.newsBefore <= at) return { news: window.programNews.slice(since) };
      const text = (name) => state.windows.flatMap((window) => window.controls).find((control) => control.name === name)?.text;
      return { news: window.programNews[at], whole: text('Ganze Zahl'), numerator: text('Zähler der Aufgabe'),
        denominator: text('Nenner der Aufgabe') };
    }, newsBefore);
    return typeof seen.news === 'string' && seen.news.startsWith(`Aufgabe: ${seen.whole} Ganze`) &&
      seen.news.includes(` und ${seen.numerator} `);
  }, 10).catch((error) => { throw new Error(`${error.message}: ${JSON.stringify(seen)}`); });
  return { news: seen.news, whole: Number(seen.whole), numerator: Number(seen.numerator), denominator: Number(seen.denominator) };
}

module.exports = { recordProgram, listenNow, fieldText, newExercise };
