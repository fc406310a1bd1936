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
    return module ? module[name](...args) : undefined;
  }

  // The text, the cursor and the selection are the program's field's: the page's input tells the
  // field of each change the learner makes and then shows what the field took (a field takes no
  // more than its maximum length, a read-only one no text at all).
  const fields = new WeakMap(); // the program's id of each field, by its input
  function hold(input, answer) {
    if (answer) show(input, JSON.parse(answer));
  }
  function edited(input) {
    hold(input, call('mirrorEdit', fields.get(input), input.value, input.selectionStart ?? input.value.length,
      input.selectionEnd ?? input.value.length, input.selectionDirection === 'backward'));
  }
  // The input shows the field's text, and, while the learner is in it, its selection.
  function show(input, field) {
    if (input.value !== field.text) input.value = field.text;
    if (document.activeElement !== input) return;
    const selected = field.selectionStart !== field.selectionEnd;
    if (input.selectionStart !== field.selectionStart || input.selectionEnd !== field.selectionEnd ||
        (selected && input.selectionDirection !== field.selectionDirection))
      input.setSelectionRange(field.selectionStart, field.selectionEnd, field.selectionDirection);
  }
  // Keys, a tap and a selection move the cursor of whichever input the learner is in; engines tell
  // of it by different events.
  document.addEventListener('selectionchange', () => {
    if (fields.has(document.activeElement)) edited(document.activeElement);
  });

  function place(element, rectangle) {
    Object.assign(element.style, {
      left: `${rectangle.x}px`, top: `${rectangle.y}px`,
      width: `${rectangle.width}px`, height: `${rectangle.height}px`,
    });
  }

  // A field's element is the target a tap must hit: on a tablet, where the window is scaled up, it
  // is 44 pixels high, as touch guidelines ask, centred on the field. It grows only a field drawn
  // at least three quarters that high, so that it stays clear of the field below, which lies half
  // a field's height further down.
  function tapTarget(rectangle) {
    const target = 44;
    if (rectangle.height >= target || rectangle.height < target * 0.75) return rectangle;
    return { ...rectangle, y: rectangle.y - (target - rectangle.height) / 2, height: target };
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
      fields.set(element, control.id);
      // Whatever way a keyboard delivers text, keys or inserted text, it ends up in the value.
      for (const type of ['input', 'select', 'keyup']) element.addEventListener(type, () => edited(element));
      // A click or tap puts the cursor where it is on the text the program draws, in its own face,
      // not where the invisible input's text would have it; a drag selects from where it began.
      // Clicked twice or thrice, the input selects a word or the whole text, which the field takes.
      let pressed = 0;
      const across = (event) => {
        const place = element.getBoundingClientRect();
        return (event.clientX - place.left) / place.width;
      };
      element.addEventListener('pointerdown', (event) => { pressed = across(event); });
      element.addEventListener('click', (event) => {
        if (event.detail > 1) edited(element);
        else hold(element, call('mirrorPoint', control.id, pressed, across(event)));
      });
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
    place(element, control.role === 'textbox' ? tapTarget(control.place) : control.place);
    if (element.tabIndex !== (control.focusable ? 0 : -1)) element.tabIndex = control.focusable ? 0 : -1;
    if (control.description) element.setAttribute('aria-description', control.description);
    else element.removeAttribute('aria-description');
    if (control.role === 'textbox') {
      element.setAttribute('aria-label', control.name);
      element.readOnly = control.readOnly;
      element.disabled = !control.enabled;
      element.inputMode = control.numeric ? 'numeric' : 'text';
      // Changed by the program itself (a new exercise clears it): its cursor comes with it.
      if (element.value !== control.text) show(element, control);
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
    scaled = state.scale !== 1;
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

    // The program moved its focus: the page's follows, unless the page's focus is elsewhere
    // (a link beside the window).
    if (state.focus !== programFocus) {
      programFocus = state.focus;
      const element = elements.get(state.focus);
      const current = document.activeElement;
      if (element && (!current || current === document.body || current === canvas || layer.contains(current))) {
        element.focus({ preventScroll: true });
        // With the field's cursor and selection: reached by Tab in the program, its text is selected.
        if (fields.has(element))
          show(element, state.windows.flatMap((window) => window.controls).find((control) => control.id === state.focus));
      }
    }
  }

  // A tap or click on the window beside the fields: the page's field lets go of the focus, so that
  // a tablet puts its keyboard away, and keys reach the window through its canvas again.
  function letGo() {
    if (layer.contains(document.activeElement)) canvas.focus({ preventScroll: true });
  }
  canvas.addEventListener('pointerdown', letGo);

  // Qt's browser platform (Qt 6.4) places the mouse wrongly on a window it scales to fit a touch
  // screen, a finger rightly: there a mouse's or touchpad's presses on the canvas reach the window
  // as a finger's.
  let scaled = false;
  let pressed = false;
  // A touch of one finger at point (a mouse event or a Touch) on the canvas, for Qt.
  function touchOnCanvas(type, point, identifier, modifiers) {
    const touch = new Touch({ identifier, target: canvas, clientX: point.clientX, clientY: point.clientY,
      screenX: point.screenX, screenY: point.screenY, pageX: point.pageX, pageY: point.pageY });
    const down = type === 'touchend' ? [] : [touch];
    canvas.dispatchEvent(new TouchEvent(type, { touches: down, targetTouches: down, changedTouches: [touch],
      bubbles: true, cancelable: true, ctrlKey: modifiers.ctrlKey, shiftKey: modifiers.shiftKey,
      altKey: modifiers.altKey, metaKey: modifiers.metaKey }));
  }
  function asTouch(event, type) {
    touchOnCanvas(type, event, 1, event);
  }
  for (const [pointer, touch] of [['pointerdown', 'touchstart'], ['pointermove', 'touchmove'], ['pointerup', 'touchend']]) {
    window.addEventListener(pointer, (event) => {
      if (!scaled || event.pointerType !== 'mouse' || (event.target !== canvas && !pressed)) return;
      event.stopPropagation();
      if (pointer === 'pointerdown') {
        if (event.button !== 0) return;
        pressed = true;
        letGo();
      } else if (!pressed) {
        return;
      }
      if (pointer === 'pointerup') pressed = false;
      asTouch(event, touch);
    }, true);
  }

  // Two fingers zoom the page, as on any page, and a finger moves a zoomed page. Qt's browser
  // platform (Qt 6.4) takes every touch on its canvas, and a browser neither zooms nor moves a
  // page for a touch taken from its start. So the canvas's own touches stay the browser's, and
  // Qt is given each tap of one finger once it is lifted: pressed where the finger came down,
  // released where it was lifted. A second finger, or the browser moving the page, makes it no tap.
  let tap = null;
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    window.addEventListener(type, (event) => {
      if (!event.isTrusted || event.target !== canvas) return;
      event.stopImmediatePropagation();
      if (type === 'touchstart') {
        tap = event.touches.length === 1 ? event.changedTouches[0] : null;
      } else if (type === 'touchcancel' || (type === 'touchmove' && !event.cancelable)) {
        tap = null;
      } else if (type === 'touchend' && tap && event.touches.length === 0) {
        touchOnCanvas('touchstart', tap, tap.identifier, event);
        touchOnCanvas('touchend', event.changedTouches[0], tap.identifier, event);
        tap = null;
      }
    }, true);
  }

  window.addEventListener('programcontrols', (event) => mirror(JSON.parse(event.detail)));
  // Each piece of news as an element of its own, so that the same news twice is spoken twice.
  window.addEventListener('programnews', (event) => {
    const said = document.createElement('p');
    said.textContent = event.detail;
    news.replaceChildren(said);
  });
}
