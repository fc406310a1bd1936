// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// A blind learner plays the page with the Orca screen reader and the keyboard alone: Chromium,
// not headless, on a virtual screen, with a session bus, an accessibility bus and a speech server
// of the test's own. Orca writes each utterance to its debug log, which it writes to a terminal
// (Python writes a file line by line only to a terminal): `script` gives it one. Every process is
// started by the test and stopped by its process id.
// Usage: node orca_test.js PAGE_FOLDER
'use strict';

const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startBrowser, startServer, stop, stopBrowser } = require('./browser');
const { startDisplay, startSessionBus } = require('./display');
const { controls, middleOf } = require('./drawn_window');
const { recordProgram, newExercise } = require('./page_state');
const { stopGroup, waitFor } = require('./processes');

const pageFolder = process.argv[2];
// What ctest counts as skipped (SKIP_RETURN_CODE).
const skipped = 77;
const started = [];

// Whether an Orca runs already, as "python3 /usr/bin/orca ...".
function screenReaderRunning() {
  return fs.readdirSync('/proc').filter((pid) => /^\d+$/.test(pid)).some((pid) => {
    let commandLine;
    try {
      commandLine = fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1');
    } catch {
      return false; // ended meanwhile
    }
    return commandLine.split('\0').slice(0, 2).some((argument) => argument === 'orca' || argument.endsWith('/orca'));
  });
}

// Starts a program in a process group of its own; its output is read only when asked for.
function start(program, args, env, output = 'ignore') {
  const child = spawn(program, args, { env, stdio: ['ignore', output, 'ignore'], detached: true });
  started.push(child.pid);
  return child;
}

// Orca, and every utterance it speaks from now on.
function screenReader(env, preferences) {
  const terminal = start('/usr/bin/script', ['-q', '-f', '-e', '-c',
    `exec ${process.env.ORCA} --debug-file /dev/tty -u ${preferences}`, '/dev/null'], env, 'pipe');
  const spoken = [];
  let listening = false;
  let rest = '';
  terminal.stdout.on('data', (chunk) => {
    const lines = (rest + chunk).split(/\r?\n/);
    rest = lines.pop();
    for (const line of lines) {
      // Orca's last step before it takes events from the accessibility bus, logged in English
      // whatever language it speaks.
      if (line.includes('ORCA: Starting registry')) listening = true;
      const speech = /SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?$/.exec(line);
      if (speech) spoken.push(speech[1].trim());
    }
  });
  let heard = 0;
  return {
    // Orca runs in a session of its own on the terminal, which it leads: it is stopped by its
    // own process id.
    async stop() {
      const children = spawnSync('/usr/bin/pgrep', ['-P', String(terminal.pid)], { encoding: 'utf8' }).stdout;
      for (const pid of children.split('\n').filter(Boolean)) await stopGroup(Number(pid));
    },
    // Waits until Orca listens to the accessibility bus.
    listens: () => waitFor('Orca listening', () => listening, 30),
    // Waits for an utterance that matches, after the last one waited for, and returns it.
    async hears(pattern) {
      let found;
      await waitFor(`Orca saying ${pattern}`, () => {
        const at = spoken.slice(heard).findIndex((said) => pattern.test(said));
        if (at < 0) return false;
        found = spoken[heard + at];
        heard += at + 1;
        return true;
      }, 30).catch((error) => {
        throw new Error(`${error.message}; it said: ${JSON.stringify(spoken.slice(heard))}`);
      });
      return found;
    },
  };
}

// An utterance that begins with this text.
function startingWith(text) {
  return new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}`);
}

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bruchtrainer-orca-'));
  for (const folder of ['runtime', 'config', 'data', 'cache', 'orca', 'bus']) fs.mkdirSync(path.join(scratch, folder), { mode: 0o700 });
  let server;
  let display;
  let bus;
  let browser;
  let orca;
  try {
    server = await startServer(pageFolder);
    display = await startDisplay();
    const env = { ...process.env, DISPLAY: display.display, HOME: scratch, TMPDIR: scratch,
      XDG_RUNTIME_DIR: path.join(scratch, 'runtime'), XDG_CONFIG_HOME: path.join(scratch, 'config'),
      XDG_DATA_HOME: path.join(scratch, 'data'), XDG_CACHE_HOME: path.join(scratch, 'cache') };
    bus = await startSessionBus(path.join(scratch, 'bus'), env);
    env.DBUS_SESSION_BUS_ADDRESS = bus.address;
    start(process.env.AT_SPI_BUS_LAUNCHER, ['--launch-immediately'], env);
    // The registry asks the launcher for the bus, so it starts once the launcher answers.
    await waitFor('the accessibility bus', () => spawnSync(process.env.DBUS_SEND, ['--session', '--print-reply',
      '--dest=org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus.GetAddress'], { env }).status === 0, 30);
    start(process.env.AT_SPI_REGISTRYD, [], env);
    // Orca speaks through a speech server of the test's own; it needs no sound device.
    start(process.env.SPEECH_DISPATCHER, ['--run-single', '--timeout', '0', '--log-dir', path.join(scratch, 'cache')], env);
    orca = screenReader(env, path.join(scratch, 'orca'));
    await orca.listens();

    // A profile that does not offer to translate the page.
    fs.mkdirSync(path.join(scratch, 'profile', 'Default'), { recursive: true });
    fs.writeFileSync(path.join(scratch, 'profile', 'Default', 'Preferences'), JSON.stringify({ translate: { enabled: false } }));
    browser = await startBrowser(scratch, { headless: false, env,
      args: ['--force-renderer-accessibility', '--window-size=800,600'] });
    const page = (await browser.pages())[0];
    await recordProgram(page);
    await page.goto(server.url + 'bruchtrainer.html');
    await waitFor('the window', () => page.evaluate(() => document.querySelector('#mirror button') !== null), 60);
    // The keyboard into the page: the first answer field, by a click; then back to "Start".
    await page.mouse.click(middleOf(controls.numerator).x, middleOf(controls.numerator).y);
    await orca.hears(/^Zähler deiner Antwort/);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await orca.hears(/^Start/);

    // "Start": the exercise as the program announces it, and the focus on the first answer field;
    // the right answer: the verdict with the points.
    let exercise = await newExercise(page, () => page.keyboard.press('Space'));
    await orca.hears(startingWith(exercise.news));
    const give = async (numerator, denominator) => {
      await page.keyboard.type(String(numerator));
      await page.keyboard.press('Tab');
      await orca.hears(/Nenner deiner Antwort/);
      await page.keyboard.type(String(denominator));
      await page.keyboard.press('Tab');
      await orca.hears(/^Prüfen/);
      await page.keyboard.press('Space');
    };
    await give(exercise.whole * exercise.denominator + exercise.numerator, exercise.denominator);
    await orca.hears(/^Richtig\. 1 Punkt\.$/);

    // "Neue Aufgabe" (which has the focus now), a wrong answer, "Zeige Lösung" (which has it
    // then): the solution.
    exercise = await newExercise(page, () => page.keyboard.press('Space'));
    await orca.hears(startingWith(exercise.news));
    const solution = exercise.whole * exercise.denominator + exercise.numerator;
    await give(`${solution}1`, exercise.denominator);
    await orca.hears(/^FALSCH\. 0 Punkte\.$/);
    await page.keyboard.press('Space');
    await orca.hears(new RegExp(`^Lösung: ${solution} über ${exercise.denominator}\\.$`));
  } finally {
    // Orca and the browser first, then what they talk to; the scratch folder once all have ended.
    await orca?.stop();
    if (browser) await stopBrowser(browser);
    for (const pid of started.reverse()) await stopGroup(pid);
    if (bus) await stopGroup(bus.pid);
    if (display) await stopGroup(display.pid);
    if (server) stop(server.pid);
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

if (screenReaderRunning()) {
  console.log('another Orca is running, and only one can run at a time: stop it to run this test');
  process.exit(skipped);
}
// Every process the test started is stopped by then; the browser's connection would keep Node
// waiting for it.
main().then(() => {
  console.log('Orca reads a round in the page.');
  process.exit(0);
}, (error) => {
  console.error(error.message);
  process.exit(1);
});
