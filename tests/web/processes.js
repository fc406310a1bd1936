// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The programs a browser test starts: each in a process group of its own, awaited until it is
// ready, and stopped by its process id with everything it started, so that a test removes its
// scratch folder only once nothing writes into it any more. And waiting on a condition with a
// deadline.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');

// Resolves once condition() is true; rejects, naming what was awaited, when the deadline passes.
async function waitFor(what, condition, seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`no ${what} within ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Ends a process started here by its id (a negative id: a process group); quietly if it is gone.
function stop(pid) {
  try {
    process.kill(pid, 'SIGKILL');
  } catch (error) {
    if (error.code !== 'ESRCH') throw error;
  }
}

// Whether a process of that group still runs. A zombie has ended: it writes nothing any more.
function groupRuns(group) {
  for (const pid of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(pid)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${pid}/stat`, 'latin1');
    } catch {
      continue; // ended meanwhile
    }
    // "pid (name) state parent group ...": the name may hold spaces and parentheses.
    const [state, , processGroup] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (Number(processGroup) === group && state !== 'Z') return true;
  }
  return false;
}

// Ends the process group led by pid, with whatever its processes started that stayed in it (a
// bus's activated services, a browser's helpers), and resolves once none of them runs.
async function stopGroup(pid) {
  stop(-pid);
  await waitFor(`end of the processes of group ${pid}`, () => !groupRuns(pid), 30);
}

// Starts a program in a process group of its own and resolves to { pid, ready } once ready(said),
// given what it wrote so far to its output (stdout, or the file descriptor `output`), returns a
// value. Stops it when it ends or the deadline passes before.
function startProgram(program, args, { env = process.env, output = 1, seconds = 30 } = {}, ready) {
  const stdio = ['ignore', 'ignore', 'ignore'];
  stdio[output] = 'pipe';
  const child = spawn(program, args, { env, stdio, detached: true });
  return new Promise((resolve, reject) => {
    let settled = false;
    const fail = (error) => {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      if (child.pid) stop(-child.pid);
      reject(error);
    };
    const timer = setTimeout(() => fail(new Error(`${program} not ready within ${seconds} s`)), seconds * 1000);
    let said = '';
    child.on('error', fail);
    child.on('exit', (code, signal) => fail(new Error(`${program} ended (${code ?? signal}): ${said}`)));
    // Read on after it is ready: a program writing into a closed pipe would end.
    child.stdio[output].on('data', (chunk) => {
      if (settled) return;
      said += chunk;
      const value = ready(said);
      if (value === undefined) return;
      settled = true;
      clearTimeout(timer);
      resolve({ pid: child.pid, ready: value });
    });
  });
}

module.exports = { startProgram, stop, stopGroup, waitFor };
