// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>

// Text and the fraction bars are drawn black; frames, faces and backgrounds are all lighter.
bool IsInk(QRgb pixel);

// The gap between the upper fields (bottom edges at 101) and the lower ones (top edges at 112)
// in a picture of the window: the underscores of the bars' label lie under the fields, and only
// here do they show, as the bars of the two fractions.
class FractionBarGap {
public:
    explicit FractionBarGap(QImage window);

    // A logical x or y in the picture's pixels, and a logical length in its whole pixels.
    int Scaled(int logical) const;
    int WholePixels(int logical) const;
    // The rows of the gap that hold ink at the picture's column x.
    int InkRows(int x) const;
    // The share of the columns from logical left to right that hold ink in the gap.
    double CoveredShare(int left, int right) const;

private:
    QImage Window;
    int Top;
    int Bottom;
};
