// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// The bare window's start-up, ended after the first painted frame.
#include "bare_window.h"
#include "first_paint_quit.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    QuitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
