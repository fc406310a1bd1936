// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "text_colour.h"

#include <QColor>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ContrastRow {
    QColor Text;
    QColor Background;
    double Ratio; // as the guidelines' own examples and checkers give it, to two decimals
};

std::ostream& operator<<(std::ostream& out, const ContrastRow& row)
{
    return out << row.Text.name().toStdString() << " on " << row.Background.name().toStdString();
}

class ContrastRatioTest : public testing::TestWithParam<ContrastRow> {};

TEST_P(ContrastRatioTest, MatchesKnownRatios)
{
    EXPECT_NEAR(ContrastRatio(GetParam().Text, GetParam().Background), GetParam().Ratio, 0.005);
}

INSTANTIATE_TEST_SUITE_P(KnownPairs, ContrastRatioTest, testing::Values(
    ContrastRow{Qt::black, Qt::white, 21.0},
    ContrastRow{Qt::white, Qt::black, 21.0},               // either order
    ContrastRow{QColor(0x76, 0x76, 0x76), Qt::white, 4.54}, // the lightest grey that passes on white
    ContrastRow{QColor(0x77, 0x77, 0x77), Qt::white, 4.48}, // the next lighter, which fails
    ContrastRow{QColor(255, 0, 0), Qt::white, 4.00},        // the designed red
    ContrastRow{QColor(0, 128, 0), Qt::white, 5.14},        // the designed green
    ContrastRow{QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), 1.0}));

} // namespace
