// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A colour by its red, green and blue parts, 0 to 255 each.
struct TColor {
    std::uint8_t Red;
    std::uint8_t Green;
    std::uint8_t Blue;

    friend constexpr bool operator==(TColor, TColor) = default;
};

// The verdict's designed colours. A platform draws them exactly on the designed white, and keeps
// them readable on any other background.
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clGreen{0, 128, 0};
