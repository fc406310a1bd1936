// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ReadableContrast = 4.5;
constexpr TColor White{255, 255, 255};
constexpr TColor Black{0, 0, 0};

double RelativeLuminance(TColor colour)
{
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.Red) + 0.7152 * linear(colour.Green) + 0.0722 * linear(colour.Blue);
}

TColor Mix(TColor from, TColor to, double share)
{
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {channel(from.Red, to.Red), channel(from.Green, to.Green), channel(from.Blue, to.Blue)};
}

} // namespace

double ContrastRatio(TColor first, TColor second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// One of the two extremes always reaches the contrast: no background is within 4.5:1 of both
// black and white.
TColor ReadableColour(TColor designed, TColor background)
{
    if (background == White || ContrastRatio(designed, background) >= ReadableContrast)
        return designed;
    const TColor extreme = ContrastRatio(White, background) > ContrastRatio(Black, background) ? White : Black;
    for (int step = 1; step < 255; ++step) {
        const TColor mixed = Mix(designed, extreme, step / 255.0);
        if (ContrastRatio(mixed, background) >= ReadableContrast)
            return mixed;
    }
    return extreme;
}
