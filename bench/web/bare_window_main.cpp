// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "bare_window.h"

#include <QApplication>

// In a browser, as the program shows its window in a browser with a mouse: without a desktop's
// frame, at its own size at the page's top-left corner (the browser platform would otherwise have
// it fill the page).
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    window.move(0, 0);
    window.showNormal();
    return QApplication::exec();
}
