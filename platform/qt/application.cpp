// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include "design_look.h"

#include <QApplication>

TApplication Application;

struct TApplication::TRunning {
    TRunning(int& argc, char** argv) : Connection(argc, argv) {}
    QApplication Connection;
    std::unique_ptr<TForm> MainForm;
};

// Running is deliberately no smart pointer: when Qt ends the process from inside the event loop
// (it calls exit() when the display goes away), Qt's own globals are gone before the
// application object's destructor runs, so that destructor must leave the window and the
// connection to the operating system, as it does a QApplication on main's stack.
void TApplication::Initialize(int& argc, char** argv)
{
    Running = new TRunning(argc, argv);
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRUCHTRAINER_ID));
    SetUpDesignLook();
}

void TApplication::SetMainForm(std::unique_ptr<TForm> form)
{
    Running->MainForm = std::move(form);
}

int TApplication::Run()
{
    // An ordinary window at its own place and size.
    if (Running->MainForm)
        Running->MainForm->showNormal();
    const int exitCode = QApplication::exec();
    delete Running;
    Running = nullptr;
    return exitCode;
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}
