// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// Where the page draws the window and its controls, in the page's pixels, from the places the
// program tells the page's mirror (window.programState, recorded with page_state.js): the window
// may be scaled to fit the screen, so a control is where the mirror places it, not where the
// design has it.
'use strict';

const designed = { width: 428, height: 282 };

// The main window's frame in the page: { x, y, width, height, scale }.
function windowPlace(page) {
  return page.evaluate((designedWidth) => {
    const canvas = document.querySelector('canvas').getBoundingClientRect();
    const { frame } = window.programState.windows[0];
    return { x: canvas.x + frame.x, y: canvas.y + frame.y, width: frame.width, height: frame.height,
      scale: frame.width / designedWidth };
  }, designed.width);
}

// The control of that accessible name: { left, top, width, height } in the page.
function controlPlace(page, name) {
  return page.evaluate((wanted) => {
    const canvas = document.querySelector('canvas').getBoundingClientRect();
    const { place } = window.programState.windows.flatMap((window) => window.controls)
      .find((control) => control.name === wanted);
    return { left: canvas.x + place.x, top: canvas.y + place.y, width: place.width, height: place.height };
  }, name);
}

// The middle of the control of that accessible name, in the page.
async function controlMiddle(page, name) {
  const place = await controlPlace(page, name);
  return { x: place.left + place.width / 2, y: place.top + place.height / 2 };
}

// A point of the window as designed (x, y within its designed size), in the page.
async function pointOfWindow(page, x, y) {
  const place = await windowPlace(page);
  return { x: place.x + x * place.scale, y: place.y + y * place.scale };
}

// The open message box's button, where a tap lands (the mirror's element): { name, x, y, height }
// with x and y its middle in the page, or null while no box is open.
function messageBoxButton(page) {
  return page.evaluate(() => {
    const button = document.querySelector('#mirror [role=alertdialog] button');
    if (!button) return null;
    const { x, y, width, height } = button.getBoundingClientRect();
    return { name: button.textContent, x: x + width / 2, y: y + height / 2, height };
  });
}

module.exports = { designed, windowPlace, controlPlace, controlMiddle, pointOfWindow, messageBoxButton };
