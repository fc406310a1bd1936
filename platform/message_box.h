// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The plain modal message box: the text and one "OK" button, captioned with the application's
// title: the executable's file name without its folder, cut at its first ".", its first letter
// upper case and every later one lower case ("Bruchtrainer"); the program's name where it runs
// from no file (in a browser). The window takes no input while it is open. Returns once the
// learner has closed it.
void ShowMessage(const std::string& text);
