// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRegularExpression>
#include <QTest>

// Makes any warning from Qt fail the running test, a handler bound to no slot among them. Call it
// before the window is built. The offscreen platform's own note that it cannot pass size hints
// on, which it makes whenever a message box is sized, is no fault of the program's.
inline void FailOnWarnings()
{
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
}
