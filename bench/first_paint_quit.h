// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Ends the event loop right after the window's first paint has been put on the screen.
void QuitAfterFirstPaint(QWidget& window);
