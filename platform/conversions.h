// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Decimal text of a value: no leading zeros, no separators, "-" before negative values.
std::string IntToStr(std::int32_t value);

// Reads a whole text as a signed 32-bit integer, or yields nothing when the text is not one.
//
// Accepted: any number of leading blanks (the space character only; a tab is refused),
// an optional "+" or "-", then either decimal digits or hexadecimal digits of either case
// introduced by "$", "x", "X", "0x" or "0X". Nothing may follow the digits, not even a blank.
// A decimal value must lie within -2147483648..2147483647. A hexadecimal value may go up to
// FFFFFFFF and is taken as a 32-bit pattern (FFFFFFFF is -1); a sign before it negates that
// pattern with wrap-around. Only ASCII digits count: any other character refuses the text.
std::optional<std::int32_t> StrToInt(std::string_view text);
