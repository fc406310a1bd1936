// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// Waits for the window in a nested event loop, not by QTest's polling: in a browser only an event
// loop hands control back to the page, which shows, draws and activates the window. Each gives
// up after five seconds and tells whether the window got there.
bool WaitForWindowExposed(QWidget& window);
bool WaitForWindowActive(QWidget& window);
