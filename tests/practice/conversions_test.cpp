// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "conversions.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

struct Entry {
    const char* Name;
    std::string Text;
    std::optional<std::int32_t> Value; // nothing: the text is refused

    friend void PrintTo(const Entry& row, std::ostream* out) { *out << row.Name; }
};

class StrToIntTest : public testing::TestWithParam<Entry> {};

TEST_P(StrToIntTest, ReadsTheWholeTextOrRefusesIt)
{
    const Entry& entry = GetParam();
    EXPECT_EQ(StrToInt(entry.Text), entry.Value) << "text: \"" << entry.Text << '"';
}

INSTANTIATE_TEST_SUITE_P(Accepted, StrToIntTest, testing::Values(
    Entry{"Plain", "7", 7},
    Entry{"LeadingBlanks", "   7", 7},
    Entry{"PlusSign", "+7", 7},
    Entry{"LeadingZeros", "007", 7},
    Entry{"Negative", "-7", -7},
    Entry{"BlanksThenSign", "  -12", -12},
    Entry{"NegativeZero", "-0", 0},
    Entry{"DecimalMaximum", "2147483647", Max32},
    Entry{"DecimalMinimum", "-2147483648", Min32},
    Entry{"ManyZerosBeforeTheMaximum", "0000000000002147483647", Max32},
    Entry{"HexDollar", "$A", 10},
    Entry{"HexSmallX", "x0A", 10},
    Entry{"HexCapitalX", "X0a", 10},
    Entry{"HexZeroSmallX", "0xA", 10},
    Entry{"HexZeroCapitalX", "0Xa", 10},
    Entry{"HexMixedCase", "$fF", 255},
    Entry{"HexLeadingZeros", "$0000000000FF", 255},
    Entry{"HexLargestPositive", "$7FFFFFFF", Max32},
    Entry{"HexPatternOfMinimum", "$80000000", Min32},
    Entry{"HexAllBitsIsMinusOne", "$FFFFFFFF", -1},
    Entry{"SignedHex", "+0x10", 16},
    Entry{"NegatedHex", "  -x10", -16},
    Entry{"NegatedAllBitsWrapsToOne", "-$FFFFFFFF", 1},
    Entry{"NegatedMinimumPatternWraps", "-$80000000", Min32}),
    RowName);

INSTANTIATE_TEST_SUITE_P(Refused, StrToIntTest, testing::Values(
    Entry{"Empty", "", std::nullopt},
    Entry{"BlanksOnly", "   ", std::nullopt},
    Entry{"TrailingBlank", "7 ", std::nullopt},
    Entry{"BlankAfterSign", "- 7", std::nullopt},
    Entry{"TabBefore", "\t7", std::nullopt},
    Entry{"SignOnly", "-", std::nullopt},
    Entry{"TwoSigns", "+-7", std::nullopt},
    Entry{"DecimalPoint", "7.0", std::nullopt},
    Entry{"Fraction", "7/2", std::nullopt},
    Entry{"Word", "sieben", std::nullopt},
    Entry{"Exponent", "1e3", std::nullopt},
    Entry{"TwoNumbers", "7 7", std::nullopt},
    Entry{"AboveDecimalMaximum", "2147483648", std::nullopt},
    Entry{"SignedAboveDecimalMaximum", "+2147483648", std::nullopt},
    Entry{"BelowDecimalMinimum", "-2147483649", std::nullopt},
    Entry{"FarAboveSixtyFourBits", "99999999999999999999999", std::nullopt},
    Entry{"HexAboveThirtyTwoBits", "$100000000", std::nullopt},
    Entry{"HexPrefixOnly", "$", std::nullopt},
    Entry{"HexZeroXOnly", "0x", std::nullopt},
    Entry{"HexSignInsidePrefix", "$-1", std::nullopt},
    Entry{"HexTwoPrefixes", "0x$1", std::nullopt},
    Entry{"HexNotADigit", "$1G", std::nullopt},
    Entry{"HexTrailingBlank", "$A ", std::nullopt},
    Entry{"ArabicIndicDigit", "\u0663", std::nullopt},
    Entry{"FullwidthDigit", "\uFF17", std::nullopt},
    Entry{"DigitThenNul", std::string("7\0", 2), std::nullopt}),
    RowName);

TEST(IntToStrTest, WritesPlainDecimalThatReadsBack)
{
    for (const std::int32_t value : {0, 7, -7, 142, Max32, Min32}) {
        const std::string text = IntToStr(value);
        EXPECT_EQ(text.find_first_not_of("-0123456789"), std::string::npos) << text;
        EXPECT_EQ(StrToInt(text), value) << text;
    }
    EXPECT_EQ(IntToStr(Min32), "-2147483648");
    EXPECT_EQ(IntToStr(0), "0");
}

} // namespace
