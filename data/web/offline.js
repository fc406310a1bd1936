// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page's part in working offline. Once the program runs (the window event `programready`),
// the page has loaded a build that works: its service worker, named by this script's
// data-service-worker attribute, keeps it for the visits to come. When the program cannot start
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

  window.addEventListener('programready', () => {
    navigator.serviceWorker.register(worker).catch((error) => console.warn(`Offline copy not kept: ${error}`));
  }, { once: true });

  window.addEventListener('programfailed', async () => {
    if (!navigator.serviceWorker.controller) return;
    const registration = await navigator.serviceWorker.getRegistration();
    await registration?.unregister();
    await Promise.all((await caches.keys()).filter((name) => name.startsWith(prefix))
      .map((name) => caches.delete(name)));
  }, { once: true });
})();
