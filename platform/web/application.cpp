// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include <emscripten/emscripten.h>

// In a browser the program is a page, and its event loop is the browser's: Run hands control
// back to the browser, which delivers the clicks from then on. The page is told when the form
// takes input (the event "programready" on its window) and when "Beenden" ends the drill
// ("programend"); it shows the one and the other.

TApplication Application;

struct TApplication::TRunning {
    std::unique_ptr<TForm> MainForm;
};

namespace {

EM_JS(void, OpenForm, (const char* name), {
    document.getElementById(UTF8ToString(name)).inert = false;
    window.dispatchEvent(new Event('programready'));
});

EM_JS(void, EndOnPage, (), {
    window.dispatchEvent(new Event('programend'));
});

} // namespace

void TApplication::Initialize(int&, char**)
{
    Running = new TRunning;
}

void TApplication::SetMainForm(std::unique_ptr<TForm> form)
{
    Running->MainForm = std::move(form);
}

int TApplication::Run()
{
    // The forms stay for as long as the page shows them: the program's runtime goes on once the
    // entry has returned.
    if (Running->MainForm)
        OpenForm(Running->MainForm->Name());
    return 0;
}

void TApplication::Terminate()
{
    EndOnPage();
}
