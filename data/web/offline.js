// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page's part in working offline. Once the program runs (the window event `programready`),
// the page has loaded a build that works: its service worker, named by this script's
// data-service-worker attribute, keeps it for the visits to come, and a page that came from a
// kept build has the browser look for a new one on the server. When the program cannot start
// (the window event `programfailed`) from a build the service worker kept, that build is dropped:
// the page's caches are deleted and the worker unregistered, so that the next load comes from
// the server and starts clean. A page that came from the server itself keeps what is kept: the
// server may hold a half-uploaded build that the kept one is safe from.
'use strict';

(() => {
  if (!('serviceWorker' in navigator)) return;
  // The page's caches, and only they, are named so (as in the service worker); the site may keep
  // others.
  const prefix = 'bruchtrainer-';
  const worker = document.currentScript.dataset.serviceWorker;

  // What became of the program, however late this script runs: the page notes it on its root
  // element (data-program) as the event goes out.
  function whenProgram(state, act) {
    if (document.documentElement.dataset.program === state) act();
    else window.addEventListener(`program${state}`, act, { once: true });
  }

  whenProgram('ready', async () => {
    try {
      const registration = await navigator.serviceWorker.register(worker);
      // A page that came from the kept build looks for a new one on the server, now that it runs:
      // the next visit shows it.
      if (navigator.serviceWorker.controller) await registration.update();
    } catch (error) {
      // Offline, or the server in the middle of an upload: the next visit tries again.
      console.info(`No new build kept: ${error.message}`);
    }
  });

  whenProgram('failed', async () => {
    if (!navigator.serviceWorker.controller) return;
    const registration = await navigator.serviceWorker.getRegistration();
    await registration?.unregister();
    await Promise.all((await caches.keys()).filter((name) => name.startsWith(prefix))
      .map((name) => caches.delete(name)));
  });
})();
