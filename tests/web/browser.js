// What the browser tests share: a static web server for a folder on 127.0.0.1, headless Chromium,
// both stopped by their process ids, and waiting on a condition with a deadline.
'use strict';

const { spawn } = require('node:child_process');
const puppeteer = require('puppeteer-core');

// Serves folder on a free port of 127.0.0.1 with Python's web server, as a teacher might try the
// page, and resolves to { pid, url } once it listens.
function startServer(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1',
      '--directory', folder, '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
    let said = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the web server ended with ${code}: ${said}`)));
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({ pid: server.pid, url: `http://127.0.0.1:${port[1]}/` });
    });
  });
}

// Headless Chromium from Debian; the flags keep it off the network, which is closed here, and let
// it draw WebGL, which the browser platform draws with, in software.
async function startBrowser() {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--enable-unsafe-swiftshader'],
  });
}

// Ends a process started here by its id; quietly if it is gone already.
function stop(pid) {
  try {
    process.kill(pid, 'SIGKILL');
  } catch (error) {
    if (error.code !== 'ESRCH') throw error;
  }
}

// Resolves once condition() is true; rejects, naming what was awaited, when the deadline passes.
async function waitFor(what, condition, seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`no ${what} within ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Runs test(page, url) with a server for folder and a fresh browser page, then stops both. The
// page's console goes to this process's output; errors thrown in the page are collected.
async function withPage(folder, test) {
  const server = await startServer(folder);
  let browser;
  try {
    browser = await startBrowser();
    const page = await browser.newPage();
    const pageErrors = [];
    page.on('console', (message) => console.log(message.text()));
    page.on('pageerror', (error) => pageErrors.push(error.message));
    return await test(page, server.url, pageErrors);
  } finally {
    if (browser) stop(browser.process().pid);
    stop(server.pid);
  }
}

module.exports = { waitFor, withPage };
