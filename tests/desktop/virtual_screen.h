// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "started_process.h"

#include <QProcessEnvironment>
#include <QString>

// An X server (Xvfb) on a display number of its own choosing, for as long as the object lives.
class VirtualScreen {
public:
    VirtualScreen();

    // The test's environment with this screen as the display.
    QProcessEnvironment Environment() const;

    StartedProcess Server;
    QString Display; // ":N", empty when the server did not come up
};

// Waits until a visible window whose title starts with the given text is on the display, and
// returns its X id (empty when none came within the deadline).
QString WaitForWindow(const QProcessEnvironment& display, const QString& titleStart, int milliseconds);
// Waits until no visible window whose title starts with the given text is on the display (false
// when one is still there at the deadline).
bool WaitForNoWindow(const QProcessEnvironment& display, const QString& titleStart, int milliseconds);
