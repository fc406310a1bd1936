// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// A blind learner plays the page with the Orca screen reader and the keyboard alone: Chromium,
// not headless, on a virtual screen, on the test's own session bus (tests/isolated.py), with an
// accessibility bus and a speech server the test starts on it. Orca hears the controls by their
// names, the news of each step from the page's live region, and the message box. Orca writes each utterance to its debug log, which it writes to a terminal
// (Python writes a file line by line only to a terminal): `script` gives it one. Every process is
// started by the test and stopped by its process id.
// Usage: node orca_test.js PAGE_FOLDER
'use strict';

const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startBrowser, startServer, stop, stopBrowser } = require('./browser');
const { startDisplay } = require('./display');
const { Learner, fields, puppeteerDriver } = require('./learner');
const { stopGroup, waitFor } = require('./processes');

const pageFolder = process.argv[2];
const started = [];

// Starts a program in a process group of its own; its output is read only when asked for.
function start(program, args, env, output = 'ignore') {
  const child = spawn(program, args, { env, stdio: ['ignore', output, 'ignore'], detached: true });
  started.push(child.pid);
  return child;
}

// Orca, and every utterance it speaks from now on. Orca will not start while another Orca of the
// same user runs anywhere on the machine, which it asks pgrep; this one, in a session of its own
// on its terminal and on buses no other Orca reaches, finds first on its PATH a pgrep that is
// asked about its session alone (ORCA_PATH, tests/desktop/pgrep.in).
function screenReader(env, preferences) {
  const terminal = start('/usr/bin/script', ['-q', '-f', '-e', '-c',
    `exec ${process.env.ORCA} --debug-file /dev/tty -u ${preferences}`, '/dev/null'],
  { ...env, PATH: `${process.env.ORCA_PATH}:${env.PATH}` }, 'pipe');
  const spoken = [];
  let listening = false;
  let rest = '';
  terminal.stdout.on('data', (chunk) => {
    const lines = (rest + chunk).split(/\r?\n/);
    rest = lines.pop();
    for (const line of lines) {
      // Orca's last step before it takes events from the accessibility bus, logged in English
      // whatever language it speaks: Orca 43 starts its registry, Orca 48 the main loop of
      // at-spi's events.
      if (/ORCA: Starting (?:registry|Atspi main event loop)/.test(line)) listening = true;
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

// Presses Tab (Shift+Tab backwards) until the control of that role and name has the focus, and
// waits for Orca to say its name. The way stays within the page: past its ends the focus would
// go round the browser's own controls.
async function tabTo(learner, orca, role, name, backwards = false) {
  for (let presses = 0; !(await learner.state(role, name)).focused; presses++) {
    if (presses === 10) throw new Error(`Tab never reaches the ${role} "${name}"`);
    await learner.key('Tab', backwards ? 'Shift' : undefined);
  }
  await orca.hears(startingWith(name));
}

async function main() {
  let server;
  let display;
  let browser;
  let orca;
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'orca-'));
  try {
    server = await startServer(pageFolder);
    display = await startDisplay();
    // The session bus is the test's own (tests/isolated.py); the accessibility bus the launcher
    // starts on it is then the test's own too.
    const env = { ...process.env, DISPLAY: display.display };
    start(process.env.AT_SPI_BUS_LAUNCHER, ['--launch-immediately'], env);
    // The registry asks the launcher for the bus, so it starts once the launcher answers.
    await waitFor('the accessibility bus', () => spawnSync(process.env.DBUS_SEND, ['--session', '--print-reply',
      '--dest=org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus.GetAddress'], { env }).status === 0, 30);
    start(process.env.AT_SPI_REGISTRYD, [], env);
    // Orca speaks through a speech server of the test's own; it needs no sound device.
    start(process.env.SPEECH_DISPATCHER, ['--run-single', '--timeout', '0', '--log-dir', folder], env);
    orca = screenReader(env, folder);
    await orca.listens();

    // A profile that does not offer to translate the page.
    browser = await startBrowser({ headless: false, env: { DISPLAY: display.display },
      args: ['--force-renderer-accessibility', '--window-size=800,600'], preferences: { translate: { enabled: false } } });
    const page = (await browser.pages())[0];
    const learner = new Learner(puppeteerDriver(page, 'Chromium'));
    await learner.open(server.url);
    // The keyboard into the page: the first answer field, by a click; then back to "Start".
    await learner.hit('textbox', fields.numerator);
    await orca.hears(startingWith(fields.numerator));
    await learner.key('Tab', 'Shift');
    await orca.hears(/^Start/);

    // "Start": the exercise as the live region announces it, and the focus passed on to the upper
    // answer field, as on the desktop; the right answer: the verdict with the points.
    let exercise = await learner.newExercise(() => learner.key(' '));
    await orca.hears(startingWith(exercise.news));
    const give = async (numerator, denominator) => {
      await learner.waitForFocus('textbox', fields.numerator);
      await learner.driver.type(String(numerator));
      await tabTo(learner, orca, 'textbox', fields.denominator);
      await learner.driver.type(String(denominator));
      await tabTo(learner, orca, 'button', 'Prüfen');
      await learner.key(' ');
    };
    await give(exercise.solution, exercise.denominator);
    await orca.hears(/^Richtig\. 1 Punkt\.$/);

    // "Neue Aufgabe", where "Prüfen" passed the focus; a wrong answer; "Zeige Lösung", where
    // "Prüfen" passed it this time: the solution.
    await learner.waitForFocus('button', 'Neue Aufgabe');
    exercise = await learner.newExercise(() => learner.key(' '));
    await orca.hears(startingWith(exercise.news));
    await give(`${exercise.solution}1`, exercise.denominator);
    await orca.hears(/^FALSCH\. 0 Punkte\.$/);
    await learner.waitForFocus('button', 'Zeige Lösung');
    await learner.key(' ');
    await orca.hears(new RegExp(`^Lösung: ${exercise.solution} über ${exercise.denominator}\\.$`));

    // A word for a number: Orca reads the box, its text and its button. Enter closes it; the
    // focus is back on "Prüfen", and Orca follows it on from there.
    await learner.waitForFocus('button', 'Neue Aufgabe');
    exercise = await learner.newExercise(() => learner.key(' '));
    await orca.hears(startingWith(exercise.news));
    await give('zwei', exercise.denominator);
    await orca.hears(/Bitte nur Zahlen eingeben!/);
    await orca.hears(/^OK/);
    await learner.key('Enter');
    await learner.waitForFocus('button', 'Prüfen');
    await tabTo(learner, orca, 'textbox', fields.denominator, true);
  } finally {
    // Orca and the browser first, then what they talk to.
    await orca?.stop();
    if (browser) await stopBrowser(browser);
    for (const pid of started.reverse()) await stopGroup(pid);
    if (display) await stopGroup(display.pid);
    if (server) stop(server.pid);
    fs.rmSync(folder, { recursive: true, force: true });
  }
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
