// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page's part in working offline. Once the program runs, the page has loaded a build that
// works: its service worker, named by this script's data-service-worker attribute, keeps the
// page's builds for the visits to come. The page tells the worker what became of its program,
// which the start script notes on the page's root element (data-program: "ready" or "failed"):
// a page that came from a kept build tells whether its build started on this device, and has the
// browser look for a new build on the server once it runs. When the worker drops the page's build
// because it could not start, the page loads again at once, from the build kept before or from
// the server. A page that no worker controls (the first visit, or a reload past the worker) tells
// nothing. A page that came from the server tells the worker that controls it, which then keeps
// its own build, whole or not at all: a half-uploaded build on the server never touches what is
// kept.
'use strict';

(() => {
  if (!('serviceWorker' in navigator)) return;
  const worker = document.currentScript.dataset.serviceWorker;
  const root = document.documentElement;

  // What became of the program, however late this script runs.
  const outcome = new Promise((resolve) => {
    const observer = new MutationObserver(noted);
    function noted() {
      if (!root.dataset.program) return;
      observer.disconnect();
      resolve(root.dataset.program);
    }
    observer.observe(root, { attributeFilter: ['data-program'] });
    noted();
  });

  // Tells the worker in charge of the page whether its program started, and resolves to whether
  // the page is to load again: not when no worker is in charge or none answers within 10 s.
  // Should another worker take over meanwhile, tells that one too: a worker that goes may never
  // answer.
  function tell(started) {
    const workers = navigator.serviceWorker;
    return new Promise((resolve) => {
      const deadline = setTimeout(answered, 10000, false);
      function answered(reload) {
        clearTimeout(deadline);
        workers.removeEventListener('controllerchange', send);
        resolve(reload);
      }
      function send() {
        if (!workers.controller) {
          answered(false);
          return;
        }
        const channel = new MessageChannel();
        channel.port1.onmessage = (event) => answered(event.data);
        workers.controller.postMessage(started, [channel.port2]);
      }
      workers.addEventListener('controllerchange', send);
      send();
    });
  }

  outcome.then(async (state) => {
    const started = state === 'ready';
    if (await tell(started)) location.reload();
    if (!started) return;
    try {
      const registration = await navigator.serviceWorker.register(worker);
      if (navigator.serviceWorker.controller) await registration.update();
    } catch (error) {
      // Offline, or the server in the middle of an upload: the next visit tries again.
      console.info(`No new build kept: ${error.message}`);
    }
  });
})();
