// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// In a browser: shows the main window as the page's app (page_fit_web.cpp), without a desktop's
// frame, and keeps it and the windows it opens fitted to the page while the page changes size.
void ShowFittedToPage(QWidget* mainWindow);
