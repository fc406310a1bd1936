// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include <emscripten/emscripten.h>

// In a browser the program is a page, and its event loop is the browser's: Run hands control
// back to the browser, which delivers the clicks from then on. The form takes input once it is no
// longer inert, and none once "Beenden" has made it inert again; the page follows it.

TApplication Application;

struct TApplication::TRunning {
    std::unique_ptr<TForm> MainForm;
};

namespace {

EM_JS(void, SetInert, (const char* name, bool inert), {
    document.getElementById(UTF8ToString(name)).inert = inert;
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
        SetInert(Running->MainForm->Name(), false);
    return 0;
}

void TApplication::Terminate()
{
    if (Running->MainForm)
        SetInert(Running->MainForm->Name(), true);
}
