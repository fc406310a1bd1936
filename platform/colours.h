// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

// The verdict's designed colours (drawn through SetTextColour, which keeps them readable on any
// background); the window's face follows the desktop's palette.
inline const QColor clRed{255, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline constexpr QPalette::ColorRole clBtnFace = QPalette::Button;
