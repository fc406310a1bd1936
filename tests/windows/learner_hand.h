// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string_view>

// The learner's mouse and keyboard, through Windows' input (SendInput): what they do reaches
// whichever window is under the pointer or has the focus, as a learner's would.

// A left click in the middle of the place, in screen pixels.
void Click(const RECT& place);
// Types the text, character by character, whatever its characters.
void Type(std::wstring_view text);
// Presses and releases a key, with Shift held if asked.
void Press(WORD key, bool shift = false);
// Puts the text on the clipboard and pastes it with Ctrl+V.
void Paste(std::wstring_view text);
