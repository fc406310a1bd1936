// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "application.h"

void TApplication::PreparePlatform()
{
    // A desktop's platform needs nothing beyond its defaults and the command line.
}

int TApplication::Run()
{
    ShowMainWindow();
    const int exitCode = QApplication::exec();
    delete Running;
    Running = nullptr;
    return exitCode;
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}
