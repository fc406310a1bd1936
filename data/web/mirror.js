// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The page's mirror of the program's windows. Qt draws them into the canvas, which screen readers
// and on-screen keyboards cannot see into; the program tells the page what its windows hold
// (platform/page_mirror_web.cpp), and the page keeps an element for each control laid over the
// control as drawn and invisible itself: a screen reader finds the fields and buttons with their
// names, a tap on a field focuses a real text input, so that a tablet shows its keyboard (the
// number keypad for number fields), and what is typed there goes to the program's field. The
// keyboard focus of the page and the program's focus follow each other. The news of each step
// is spoken through a polite live region.
'use strict';

// program() returns the running program's module, or nothing before it runs.
function startMirror(canvas, program) {
  const layer = document.createElement('div');
  layer.id = 'mirror';
  canvas.after(layer);
  const news = document.createElement('div');
  news.id = 'news';
  news.setAttribute('aria-live', 'polite');
  layer.after(news);

  const elements = new Map(); // by the program's id of the window or control
  let programFocus = '';

  function call(name, ...args) {
    const module = program();
    if (module) module[name](...args);
  }

  function place(element, rectangle) {
    Object.assign(element.style, {
      left: `${rectangle.x}px`, top: `${rectangle.y}px`,
      width: `${rectangle.width}px`, height: `${rectangle.height}px`,
    });
  }

  function make(control) {
    let element;
    if (control.role === 'textbox') {
      element = document.createElement('input');
      element.type = 'text';
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocapitalize', 'off');
      element.setAttribute('autocorrect', 'off');
      // Whatever way a keyboard delivers text, keys or inserted text, it ends up in the value.
      element.addEventListener('input', () =>
        call('mirrorType', control.id, element.value, element.selectionStart ?? element.value.length));
      element.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') call('mirrorEnter', control.id);
      });
    } else if (control.role === 'button') {
      element = document.createElement('button');
      element.type = 'button';
      element.addEventListener('click', () => call('mirrorPress', control.id));
      // Enter presses a button in every engine (Firefox leaves an invisible one unpressed).
      element.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        element.click();
      });
    } else if (control.role === 'progressbar') {
      element = document.createElement('div');
      element.setAttribute('role', 'progressbar');
    } else {
      element = document.createElement('p');
    }
    element.className = control.role;
    // The program's focus follows; the page need not follow it back when told.
    element.addEventListener('focus', () => {
      programFocus = control.id;
      call('mirrorFocus', control.id);
    });
    return element;
  }

  function update(element, control) {
    place(element, control.place);
    if (element.tabIndex !== (control.focusable ? 0 : -1)) element.tabIndex = control.focusable ? 0 : -1;
    if (control.description) element.setAttribute('aria-description', control.description);
    else element.removeAttribute('aria-description');
    if (control.role === 'textbox') {
      element.setAttribute('aria-label', control.name);
      element.readOnly = control.readOnly;
      element.disabled = !control.enabled;
      element.inputMode = control.numeric ? 'numeric' : 'text';
      if (element.value !== control.text) element.value = control.text;
    } else if (control.role === 'button') {
      element.textContent = control.name;
      element.disabled = !control.enabled;
    } else if (control.role === 'progressbar') {
      element.setAttribute('aria-label', control.name);
      element.setAttribute('aria-valuemin', control.minimum);
      element.setAttribute('aria-valuemax', control.maximum);
      element.setAttribute('aria-valuenow', control.value);
    } else {
      element.textContent = control.name;
    }
  }

  // Children in the given order, moving only those out of place: a moved element loses the focus.
  function arrange(parent, children) {
    children.forEach((child, index) => {
      if (parent.children[index] !== child) parent.insertBefore(child, parent.children[index] ?? null);
    });
    while (parent.children.length > children.length) parent.lastElementChild.remove();
  }

  function mirror(state) {
    const canvasPlace = canvas.getBoundingClientRect();
    place(layer, { x: canvasPlace.left + window.scrollX, y: canvasPlace.top + window.scrollY,
      width: canvasPlace.width, height: canvasPlace.height });
    const modal = state.windows.some((window) => window.modal);
    const windows = state.windows.map((window) => {
      const group = elements.get(window.id) ?? document.createElement('div');
      elements.set(window.id, group);
      group.setAttribute('role', window.modal ? 'alertdialog' : 'group');
      group.setAttribute('aria-label', window.title);
      // Behind a message box nothing can be reached, as in the program.
      group.inert = modal && !window.modal;
      arrange(group, window.controls.map((control) => {
        const element = elements.get(control.id) ?? make(control);
        elements.set(control.id, element);
        update(element, control);
        return element;
      }));
      return group;
    });
    arrange(layer, windows);
    for (const [id, element] of elements) if (!element.isConnected) elements.delete(id);
    fitWidth(state.windows);

    // The program moved its focus: the page's follows, unless the page's focus is elsewhere
    // (a link beside the window).
    if (state.focus !== programFocus) {
      programFocus = state.focus;
      const element = elements.get(state.focus);
      const current = document.activeElement;
      if (element && (!current || current === document.body || current === canvas || layer.contains(current)))
        element.focus({ preventScroll: true });
    }
  }

  // A screen narrower than the windows (a phone, a tablet upright) shows the page scaled to fit
  // them; wider screens show it at its designed size.
  function fitWidth(windows) {
    const width = Math.max(...windows.map((window) => window.frame.x + window.frame.width));
    const viewport = document.querySelector('meta[name=viewport]');
    const content = screen.width < width ? `width=${width}, user-scalable=0`
      : 'width=device-width, user-scalable=0';
    if (viewport.content !== content) viewport.content = content;
  }

  // A tap or click on the window beside the fields: the page's field lets go of the focus, so that
  // a tablet puts its keyboard away, and keys reach the window through its canvas again.
  canvas.addEventListener('pointerdown', () => {
    if (layer.contains(document.activeElement)) canvas.focus({ preventScroll: true });
  });
  window.addEventListener('programcontrols', (event) => mirror(JSON.parse(event.detail)));
  // Each piece of news as an element of its own, so that the same news twice is spoken twice.
  window.addEventListener('programnews', (event) => {
    const said = document.createElement('p');
    said.textContent = event.detail;
    news.replaceChildren(said);
  });
}
