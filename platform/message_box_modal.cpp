// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "message_box_modal.h"

void ShowModal(QMessageBox& box)
{
    // On desktops Qt centres the box, with the window manager's frame, when it is shown, and the
    // window manager activates the window behind it again when it is closed.
    box.exec();
}
