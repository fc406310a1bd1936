// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page's start: fits the form to touch screens and loads the program, whose files its script
// element names (data-program, data-code), and tells the learner in the status line what became
// of it. The outcome is noted on the page's root element (data-program: "ready" once the program
// runs, "failed" when it could not load or start), where the page's offline script reads it
// however late it runs. Only the program's own failure counts: errors of other scripts, which
// school filters put into pages, and anything after the program runs are no failure to start.
'use strict';

// In a scope of its own: the program's script declares its names in the global one.
(() => {
  const root = document.documentElement;
  const form = document.querySelector('.form');
  const status = document.querySelector('#status');
  function say(text) {
    status.textContent = text;
  }

  // On a touch screen the form fills the space above the foot line, in its proportions.
  const stage = document.querySelector('#stage');
  const touch = matchMedia('(any-pointer: coarse)');
  form.style.setProperty('--form-width', `${form.offsetWidth}px`);
  form.style.setProperty('--form-height', `${form.offsetHeight}px`);
  function fit() {
    const scale = Math.min(stage.clientWidth / form.offsetWidth, stage.clientHeight / form.offsetHeight);
    if (touch.matches && scale > 0) root.style.setProperty('--scale', scale);
    else root.style.removeProperty('--scale');
  }
  new ResizeObserver(fit).observe(stage);
  touch.addEventListener('change', fit);
  fit();

  if (typeof WebAssembly !== 'object') {
    say('Dieser Browser kann Bruchtrainer nicht zeigen: WebAssembly ist ausgeschaltet. ' +
        'Bitte WebAssembly einschalten oder einen anderen Browser nehmen.');
    return;
  }

  // The program lifts the form's inert once it has set its controls up, and makes it inert again
  // when "Beenden" ends the drill, which is over then until the page is loaded anew.
  let crashed = false;
  const follow = new MutationObserver(() => {
    if (!form.inert && !root.dataset.program) {
      root.dataset.program = 'ready';
      say('');
    } else if (form.inert && root.dataset.program === 'ready') {
      follow.disconnect();
      if (!crashed) say('Das Übungsprogramm ist beendet. Zum Weiterüben die Seite neu laden.');
    }
  });
  follow.observe(form, { attributeFilter: ['inert'] });
  // The program's own error: before it runs, a failure to start; once it runs, a crash, which
  // leaves the form without its program.
  function programError() {
    if (root.dataset.program === 'ready') {
      crashed = true;
      form.inert = true;
      say('Bruchtrainer ist abgestürzt. Bitte die Seite neu laden.');
    } else if (!root.dataset.program) {
      root.dataset.program = 'failed';
      say('Bruchtrainer konnte nicht geladen werden. Bitte die Seite neu laden.');
      refresh();
    }
  }
  // A file fetched while it was being uploaded stays in the browser's cache, under a name that
  // promises it never changes: fetched anew from the server, the reload the learner is asked for
  // finds it whole.
  function refresh() {
    for (const file of [program, code]) fetch(file, { cache: 'reload' }).catch(() => {});
  }

  const { program, code } = document.currentScript.dataset;
  const script = document.createElement('script');
  script.src = program;
  script.async = true;
  script.onerror = programError;
  // An exception thrown by the program's script, which an abort ends with.
  window.addEventListener('error', (event) => {
    if (event.filename === script.src) programError();
  });
  // The program's script takes its settings from here (Emscripten's Module): its code is fetched
  // and compiled here, so that a failure to fetch it is the program's and heard as such.
  window.Module = {
    onAbort: programError,
    instantiateWasm(imports, receive) {
      // receive runs the program's start, which may throw as well.
      WebAssembly.instantiateStreaming(fetch(code), imports)
        .then(({ instance, module }) => receive(instance, module)).catch(programError);
      return {};
    },
  };
  document.body.append(script);
})();
