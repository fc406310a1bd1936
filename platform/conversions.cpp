// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "conversions.h"

#include <limits>

namespace {

constexpr std::uint64_t MaxHexPattern = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t MaxDecimalMagnitude =
    std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1;

std::optional<unsigned> DigitValue(char c, unsigned base)
{
    unsigned value;
    if (c >= '0' && c <= '9')
        value = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
        value = static_cast<unsigned>(c - 'a') + 10;
    else if (c >= 'A' && c <= 'F')
        value = static_cast<unsigned>(c - 'A') + 10;
    else
        return std::nullopt;
    if (value >= base)
        return std::nullopt;
    return value;
}

// The magnitude of a non-empty run of digits that fills the rest of the text, or nothing when
// a character is not a digit or the magnitude passes the limit (leading zeros cost nothing).
std::optional<std::uint64_t> ReadDigits(std::string_view digits, unsigned base, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        const auto digit = DigitValue(c, base);
        if (!digit)
            return std::nullopt;
        magnitude = magnitude * base + *digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return magnitude;
}

// Length of the prefix that introduces hexadecimal digits, 0 when the text has none.
std::size_t HexPrefixLength(std::string_view rest)
{
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        return 1;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return 2;
    return 0;
}

} // namespace

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

std::optional<std::int32_t> StrToInt(std::string_view text)
{
    const std::size_t firstNonBlank = text.find_first_not_of(' ');
    if (firstNonBlank == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(firstNonBlank);

    bool negative = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    if (const std::size_t prefixLength = HexPrefixLength(rest); prefixLength > 0) {
        const auto pattern = ReadDigits(rest.substr(prefixLength), 16, MaxHexPattern);
        if (!pattern)
            return std::nullopt;
        // Unsigned arithmetic wraps by definition, so "-$80000000" stays -2147483648.
        const auto bits = static_cast<std::uint32_t>(*pattern);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }

    const auto magnitude =
        ReadDigits(rest, 10, negative ? MaxDecimalMagnitude : MaxDecimalMagnitude - 1);
    if (!magnitude)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}
