// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

// Makes the faces the window was designed with available where the system lacks them.
// Needs a QApplication; call before a window is built (SetUpDesignLook does).
void LoadDesignFonts();
