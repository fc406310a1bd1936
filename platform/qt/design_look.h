// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

// Sets up what every window of the program is drawn with: the designed faces (design_fonts.h)
// and buttons whose captions may use the whole face inside their frame. Needs a QApplication;
// call once before a window is built.
void SetUpDesignLook();
