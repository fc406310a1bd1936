// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "form_window.h"

#include <windows.h>

// A control's own accessible object, as Windows screen readers ask for it (MSAA, and UI
// Automation through its MSAA proxy): Windows' standard object of the control, which knows its
// value, state and place, with the control's name, description and role as the form gives them,
// and a button's default action, pressing it.

// The answer to WM_GETOBJECT for the control's client area, or 0 for any other request, which
// the system answers.
LRESULT AnswerObjectRequest(TControlWindow& control, WPARAM flags, LPARAM object);

// Lets go of the control's object; a screen reader that still holds it is told the control is gone.
void ReleaseAccessibleObject(TControlWindow& control);
