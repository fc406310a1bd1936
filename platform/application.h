// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

// The application object: it owns the windowing system's connection and the program's window,
// and runs the event loop. The first form created becomes the main window.
class TApplication {
public:
    // Connects to the windowing system. Qt takes the options it knows from the command line
    // (-platform, -style, -reverse, -qwindowgeometry, ...) and leaves the rest, which the program
    // ignores: it has no options of its own. Qt keeps argc and argv for the whole run. Then sets
    // up the designed look (faces and buttons) for every form.
    void Initialize(int& argc, char** argv);

    template <class TForm>
    void CreateForm(TForm*& form)
    {
        auto created = std::make_unique<TForm>();
        form = created.get();
        Running->Forms.push_back(std::move(created));
    }

    // Shows the main window and delivers events until it closes or Terminate is called,
    // then releases the window and the connection. In a browser it never returns, and the end
    // of the program is announced to the page instead (application_run_web.cpp).
    int Run();

    // Ends the event loop; in a browser, closes the window.
    void Terminate();

private:
    // Settles what the platform must know before it starts (application_run_web.cpp).
    void PreparePlatform();
    void ShowMainWindow();

    struct TRunning {
        TRunning(int& argc, char** argv) : Connection(argc, argv) {}
        QApplication Connection;
        std::vector<std::unique_ptr<QWidget>> Forms; // the first is the main window
    };

    // Owned, and released by Run. It is deliberately no smart pointer: when Qt ends the process
    // from inside the event loop (it calls exit() when the display goes away), Qt's own globals
    // are gone before this object's destructor runs, so that destructor must leave the window
    // and the connection to the operating system, as it does a QApplication on main's stack.
    TRunning* Running = nullptr;
};

extern TApplication Application;
