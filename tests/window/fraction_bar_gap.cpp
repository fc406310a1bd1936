// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "fraction_bar_gap.h"

#include <QtMath>

#include <utility>

bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

FractionBarGap::FractionBarGap(QImage window)
    : Window(std::move(window)), Top(Scaled(101)), Bottom(Scaled(112) - 1)
{
}

int FractionBarGap::Scaled(int logical) const
{
    return qRound(logical * Window.devicePixelRatio());
}

int FractionBarGap::WholePixels(int logical) const
{
    return qFloor(logical * Window.devicePixelRatio());
}

int FractionBarGap::InkRows(int x) const
{
    int rows = 0;
    for (int y = Top; y <= Bottom; ++y)
        rows += IsInk(Window.pixel(x, y));
    return rows;
}

double FractionBarGap::CoveredShare(int left, int right) const
{
    int covered = 0;
    for (int x = Scaled(left); x <= Scaled(right); ++x)
        covered += InkRows(x) > 0;
    return double(covered) / (Scaled(right) - Scaled(left) + 1);
}
