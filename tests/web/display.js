// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// What a browser that is not headless needs of a desktop: a virtual screen (Xvfb) and a session
// bus, both of the test's own. A browser on an X display without a session bus would start one
// itself (D-Bus's autolaunch), out of the test's reach; the bus given here starts the services
// the browser asks for (the accessibility bus, settings) in its own process group, so that they
// end with it. Both are stopped with stopGroup (processes.js).
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { startProgram } = require('./processes');

// A virtual screen; resolves to { pid, display } once it takes clients.
async function startDisplay() {
  const server = await startProgram(process.env.XVFB, ['-displayfd', '3', '-screen', '0', '1280x800x24', '-nolisten', 'tcp'],
    { output: 3 }, (said) => (said.endsWith('\n') ? `:${said.trim()}` : undefined));
  return { pid: server.pid, display: server.ready };
}

// A session bus listening in folder, its services started with env; resolves to { pid, address }.
async function startSessionBus(folder, env) {
  const bus = await startProgram(process.env.DBUS_DAEMON,
    ['--session', '--nofork', `--address=unix:dir=${folder}`, '--print-address=1'], { env },
    (said) => (said.includes('\n') ? said.trim() : undefined));
  return { pid: bus.pid, address: bus.ready };
}

// The session bus for browsers on the virtual screen: its services (the accessibility bus) keep
// their sockets and settings in a folder of its own inside scratch.
async function startBrowsersBus(scratch) {
  const session = path.join(scratch, 'session');
  fs.mkdirSync(session, { mode: 0o700 });
  return startSessionBus(session, { ...process.env, HOME: session, XDG_RUNTIME_DIR: session,
    XDG_CONFIG_HOME: session, XDG_CACHE_HOME: session, XDG_DATA_HOME: session });
}

module.exports = { startDisplay, startSessionBus, startBrowsersBus };
