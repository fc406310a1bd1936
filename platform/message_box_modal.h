// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>

// Shows a message box modally and returns when it is closed. Where the platform leaves it to the
// program, the box is put in the middle of the screen and the window that had the input gets it
// back (message_box_modal_web.cpp); elsewhere Qt and the window manager see to both.
void ShowModal(QMessageBox& box);
