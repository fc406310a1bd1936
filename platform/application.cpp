// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include "design_look.h"

TApplication Application;

void TApplication::Initialize(int& argc, char** argv)
{
    PreparePlatform();
    Running = new TRunning(argc, argv);
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRUCHTRAINER_ID));
    SetUpDesignLook();
}

void TApplication::ShowMainWindow()
{
    // An ordinary window at its own place and size, also where the platform would have it
    // fill the screen (in a browser).
    if (!Running->Forms.empty())
        Running->Forms.front()->showNormal();
}
