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
const puppeteer = require('puppeteer-core');
const { chromiumArguments, startServer, stop, waitFor } = require('./browser');
const { startDisplay } = require('./other_engines');
const { controls, middleOf } = require('./drawn_window');

const pageFolder = process.argv[2];
const started = [];

// Starts a program in a process group of its own; its output is read only when asked for.
function start(program, args, env, output = 'ignore') {
  const child = spawn(program, args, { env, stdio: ['ignore', output, 'ignore'], detached: true });
  started.push(child.pid);
  return child;
}

// The session bus's address, once it listens.
function sessionBus(env) {
  const bus = start(process.env.DBUS_DAEMON, ['--session', '--nofork', '--print-address=1'], env, 'pipe');
  return new Promise((resolve, reject) => {
    let said = '';
    bus.on('exit', () => reject(new Error('the session bus ended')));
    bus.stdout.on('data', (chunk) => {
      said += chunk;
      if (!said.includes('\n')) return;
      bus.stdout.destroy();
      resolve(said.trim());
    });
  });
}

// Orca, and every utterance it speaks from now on.
function screenReader(env, preferences) {
  const terminal = start('/usr/bin/script', ['-q', '-f', '-e', '-c',
    `exec ${process.env.ORCA} --debug-file /dev/tty -u ${preferences}`, '/dev/null'], env, 'pipe');
  const spoken = [];
  let rest = '';
  terminal.stdout.on('data', (chunk) => {
    const lines = (rest + chunk).split(/\r?\n/);
    rest = lines.pop();
    for (const line of lines) {
      const speech = /SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?$/.exec(line);
      if (speech) spoken.push(speech[1].trim());
    }
  });
  let heard = 0;
  return {
    // Orca runs in a session of its own on the terminal: it is stopped by its own process id.
    stop() {
      const children = spawnSync('/usr/bin/pgrep', ['-P', String(terminal.pid)], { encoding: 'utf8' }).stdout;
      for (const pid of children.split('\n').filter(Boolean)) stop(Number(pid));
      terminal.stdout.destroy();
    },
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

const parts = { Halbe: 2, Halbes: 2, Drittel: 3, Viertel: 4, Fünftel: 5, Sechstel: 6, Siebtel: 7, Achtel: 8,
  Neuntel: 9, Zehntel: 10, Elftel: 11, Zwölftel: 12, Dreizehntel: 13 };

// The improper fraction of the exercise Orca read out.
function solve(exercise) {
  const [, whole, numerator, part] = /^Aufgabe: (\d+) Ganzes? und (\d+) (\S+)\./.exec(exercise);
  return [String(Number(whole) * parts[part] + Number(numerator)), String(parts[part])];
}

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'bruchtrainer-orca-'));
  for (const folder of ['runtime', 'config', 'data', 'cache', 'orca']) fs.mkdirSync(path.join(scratch, folder), { mode: 0o700 });
  const server = await startServer(pageFolder);
  const display = await startDisplay();
  let browser;
  let orca;
  try {
    const env = { ...process.env, DISPLAY: display.display, HOME: scratch, TMPDIR: scratch,
      XDG_RUNTIME_DIR: path.join(scratch, 'runtime'), XDG_CONFIG_HOME: path.join(scratch, 'config'),
      XDG_DATA_HOME: path.join(scratch, 'data'), XDG_CACHE_HOME: path.join(scratch, 'cache') };
    env.DBUS_SESSION_BUS_ADDRESS = await sessionBus(env);
    start(process.env.AT_SPI_BUS_LAUNCHER, ['--launch-immediately'], env);
    // The registry asks the launcher for the bus, so it starts once the launcher answers.
    await waitFor('the accessibility bus', () => spawnSync(process.env.DBUS_SEND, ['--session', '--print-reply',
      '--dest=org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus.GetAddress'], { env }).status === 0, 30);
    start(process.env.AT_SPI_REGISTRYD, [], env);
    // Orca speaks through a speech server of the test's own; it needs no sound device.
    start(process.env.SPEECH_DISPATCHER, ['--run-single', '--timeout', '0', '--log-dir', path.join(scratch, 'cache')], env);
    orca = screenReader(env, path.join(scratch, 'orca'));
    await orca.hears(/^Screen reader on/);

    // A profile that does not offer to translate the page.
    fs.mkdirSync(path.join(scratch, 'profile', 'Default'), { recursive: true });
    fs.writeFileSync(path.join(scratch, 'profile', 'Default', 'Preferences'), JSON.stringify({ translate: { enabled: false } }));
    browser = await puppeteer.launch({
      executablePath: '/usr/bin/chromium',
      headless: false,
      userDataDir: path.join(scratch, 'profile'),
      env,
      args: [...chromiumArguments, '--force-renderer-accessibility', '--window-size=800,600'],
    });
    started.push(browser.process().pid);
    const page = (await browser.pages())[0];
    await page.goto(server.url + 'bruchtrainer.html');
    await waitFor('the window', () => page.evaluate(() => document.querySelector('#mirror button') !== null), 60);
    // The keyboard into the page: the first answer field, by a click; then back to "Start".
    await page.mouse.click(middleOf(controls.numerator).x, middleOf(controls.numerator).y);
    await orca.hears(/^Zähler deiner Antwort/);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await orca.hears(/^Start/);

    // "Start": the exercise, and the focus on the first answer field; the right answer: the
    // verdict with the points.
    await page.keyboard.press('Space');
    let answer = solve(await orca.hears(/^Aufgabe: \d+ Ganzes? und \d+ \S+\./));
    const give = async ([numerator, denominator]) => {
      await page.keyboard.type(numerator);
      await page.keyboard.press('Tab');
      await orca.hears(/Nenner deiner Antwort/);
      await page.keyboard.type(denominator);
      await page.keyboard.press('Tab');
      await orca.hears(/^Prüfen/);
      await page.keyboard.press('Space');
    };
    await give(answer);
    await orca.hears(/^Richtig\. 1 Punkt\.$/);

    // "Neue Aufgabe" (which has the focus now), a wrong answer, "Zeige Lösung" (which has it
    // then): the solution.
    await page.keyboard.press('Space');
    answer = solve(await orca.hears(/^Aufgabe: /));
    await give([`${answer[0]}1`, answer[1]]);
    await orca.hears(/^FALSCH\. 0 Punkte\.$/);
    await page.keyboard.press('Space');
    await orca.hears(new RegExp(`^Lösung: ${answer[0]} über ${answer[1]}\\.$`));
  } finally {
    orca?.stop();
    for (const pid of started.reverse()) stop(-pid);
    stop(display.pid);
    stop(server.pid);
    fs.rmSync(scratch, { recursive: true, force: true, maxRetries: 10 });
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
