// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "message_box.h"

#include <emscripten/emscripten.h>

// The page's one alert dialog, modal, captioned with the program's name (a page runs from no
// file); the text goes into its paragraph. While it is open the page behind it is inert; Enter on
// "OK" and Escape close it, as the browser's own dialog does. The program waits inside the
// handler: asyncify hands control back to the browser until the dialog closes, then the handler
// goes on. The focus goes back where it was.
// A click beside the box leaves the focus on its button, as on a desktop, so that Enter still
// closes it.
EM_ASYNC_JS(void, ShowMessageBox, (const char* text), {
    const box = document.querySelector('[role=alertdialog]');
    const before = document.activeElement;
    const keepFocus = (event) => {
        if (event.target === box) event.preventDefault();
    };
    box.querySelector('p').textContent = UTF8ToString(text);
    box.addEventListener('mousedown', keepFocus);
    await new Promise((closed) => {
        box.addEventListener('close', closed, { once: true });
        box.showModal();
    });
    box.removeEventListener('mousedown', keepFocus);
    if (before && before.isConnected) before.focus();
});

void ShowMessage(const std::string& text)
{
    ShowMessageBox(text.c_str());
}
