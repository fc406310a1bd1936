// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "form.h"

#include <memory>

// The application object: it connects to the platform, owns the program's form, its main window,
// and runs the event loop.
class TApplication {
public:
    // Connects to the windowing system. On Linux Qt takes the options it knows from the command
    // line (-platform, -style, ...) and keeps argc and argv for the whole run; the program has no
    // options of its own.
    void Initialize(int& argc, char** argv);

    template <class TFormClass>
    void CreateForm(TFormClass*& form)
    {
        auto created = std::make_unique<TFormClass>();
        form = created.get();
        SetMainForm(std::move(created));
    }

    // Shows the main window and delivers events until it closes or Terminate is called, then
    // releases the form. In a browser it returns at once, and the page's events are delivered
    // from then on.
    int Run();

    // Ends the event loop; in a browser, ends the drill on the page.
    void Terminate();

private:
    void SetMainForm(std::unique_ptr<TForm> form);

    struct TRunning; // the platform's connection and the form
    TRunning* Running = nullptr;
};

extern TApplication Application;
