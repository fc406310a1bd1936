// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// After one visit the page starts without a network: its service worker, named by the build in
// this script's data-service-worker, keeps every file. It is registered once the program runs, so
// that keeping the files, which the browser has by then, costs the first visit no bandwidth.
'use strict';
(() => {
  const worker = document.currentScript.dataset.serviceWorker;
  if ('serviceWorker' in navigator) {
    window.addEventListener('programready', () => navigator.serviceWorker.register(worker), { once: true });
  }
})();
