// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The three engines a learner's browser may have, by name: Chromium, Firefox ESR and WebKitGTK
// (the engine of Safari, and of every browser on an iPad), each started afresh with a profile of
// its own as a driver for the learner (learner.js) with stop(). WebKitGTK draws on a virtual
// screen (display.js), which the test starts once for it.
'use strict';

const { startBrowser, stopBrowser } = require('./browser');
const { puppeteerDriver } = require('./learner');
const { startFirefox, startWebKit } = require('./other_engines');

const engines = {
  async chromium() {
    const browser = await startBrowser();
    try {
      return { ...puppeteerDriver(await browser.newPage(), 'Chromium'), stop: () => stopBrowser(browser) };
    } catch (error) {
      await stopBrowser(browser);
      throw error;
    }
  },
  firefox: () => startFirefox(),
  webkit: (display) => startWebKit(display),
};

// Starts the engine of that name ('chromium', 'firefox' or 'webkit'); display: the virtual
// screen's, for WebKitGTK.
function startEngine(name, display) {
  if (!engines[name]) throw new Error(`no engine ${name}: ${Object.keys(engines).join(', ')}`);
  return engines[name](display);
}

module.exports = { engineNames: Object.keys(engines), startEngine };
