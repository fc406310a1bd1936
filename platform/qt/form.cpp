// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "form.h"

TForm::TForm(const char* name)
{
    setObjectName(QString::fromUtf8(name));
    // The window's face is the desktop's colour of buttons (clBtnFace).
    setBackgroundRole(QPalette::Button);
    // The designed place, the screen's top-left corner: a form description passes on a window's
    // size only, and the window manager would otherwise place the window where it likes.
    move(0, 0);
}
