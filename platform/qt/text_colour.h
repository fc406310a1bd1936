// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class QWidget;

// Draws a control's text in its designed colour. Where the control's background would leave that
// colour hard to read, as under a dark desktop theme, the nearest lighter or darker shade of it
// with a contrast of at least 4.5:1 is drawn instead, and the choice follows every later change
// of the palette. On the designed white background the designed colour is drawn exactly.
void SetTextColour(QWidget& control, const QColor& designed);

// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it,
// from 1 (the same luminance) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);
