// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// What a browser that is not headless needs of a desktop: a virtual screen (Xvfb) of the test's
// own, stopped with stopGroup (processes.js). The session bus the browser's services (the
// accessibility bus, settings) start on is the test's own too (tests/isolated.py).
'use strict';

const { startProgram } = require('./processes');

// A virtual screen; resolves to { pid, display } once it takes clients.
async function startDisplay() {
  const server = await startProgram(process.env.XVFB, ['-displayfd', '3', '-screen', '0', '1280x800x24', '-nolisten', 'tcp'],
    { output: 3 }, (said) => (said.endsWith('\n') ? `:${said.trim()}` : undefined));
  return { pid: server.pid, display: server.ready };
}

module.exports = { startDisplay };
