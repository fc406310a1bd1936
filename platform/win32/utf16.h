// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Windows speaks UTF-16, the program UTF-8: texts cross at the platform's edge. A text that is
// not valid in its encoding (a lone surrogate pasted into a field) crosses with U+FFFD in place of
// what is not.
std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);
