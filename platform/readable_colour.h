// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "colours.h"

// The colour to draw a designed text colour in on a background: the designed colour where it
// reads well, or where the background is the designed white; otherwise the least mix of it with
// white or black, whichever stands out more from the background, that reaches a contrast of 4.5:1,
// as under a dark or high-contrast theme.
TColor ReadableColour(TColor designed, TColor background);

// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it, from 1
// (the same luminance) to 21 (black on white).
double ContrastRatio(TColor first, TColor second);
