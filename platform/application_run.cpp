// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "application.h"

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
