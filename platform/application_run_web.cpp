// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "application.h"
#include "page_fit.h"
#include "page_mirror.h"

#include <emscripten/val.h>

// In a browser the program is a page, and its event loop is the browser's: exec() hands control
// back to the browser, which delivers the events from then on, and never returns. The program
// ends when its window closes, by "Beenden": the page is told
// (the event "programend" on its window), and shows that the drill is over until it is reloaded.

namespace {

void TellThePage()
{
    using emscripten::val;
    val::global("window").call<void>("dispatchEvent", val::global("Event").new_(val("programend")));
}

} // namespace

void TApplication::PreparePlatform()
{
    // The page's own fields take what an on-screen keyboard types (data/web/mirror.js): Qt's
    // input element for on-screen keyboards stays out, or both would take the same keys.
    qputenv("QT_IM_MODULE", "none");
}

int TApplication::Run()
{
    QObject::connect(&Running->Connection, &QGuiApplication::lastWindowClosed, TellThePage);
    ShowFittedToPage(Running->Forms.front().get());
    StartPageMirror();
    return QApplication::exec();
}

void TApplication::Terminate()
{
    // Quitting alone would leave the window working in the page.
    QApplication::closeAllWindows();
}
