// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "exercise.h"
#include "random.h"
#include "scripted_random.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Draw {
    const char* Name;
    std::int32_t WholeDraw, FirstDraw, SecondDraw; // what Random returns, before the +1
    TExercise Exercise;
    TFraction Improper;

    friend void PrintTo(const Draw& row, std::ostream* out) { *out << row.Name; }
};

class ExerciseDrawTest : public testing::TestWithParam<Draw> {};

TEST_P(ExerciseDrawTest, BuildsTheMixedNumberAndItsImproperFraction)
{
    const Draw& draw = GetParam();
    ScriptedRandom random;
    random.Script = {draw.WholeDraw, draw.FirstDraw, draw.SecondDraw};
    TExercise exercise;

    NewExercise(exercise, random);

    EXPECT_EQ(random.Ranges, (std::vector<std::int32_t>{10, 12, 12}));
    EXPECT_EQ(exercise.Whole, draw.Exercise.Whole);
    EXPECT_EQ(exercise.Numerator, draw.Exercise.Numerator);
    EXPECT_EQ(exercise.Denominator, draw.Exercise.Denominator);
    const TFraction improper = ImproperFraction(exercise);
    EXPECT_EQ(improper.Numerator, draw.Improper.Numerator);
    EXPECT_EQ(improper.Denominator, draw.Improper.Denominator);
}

INSTANTIATE_TEST_SUITE_P(Draws, ExerciseDrawTest, testing::Values(
    Draw{"EqualDrawsGiveKOverKPlusOne", 1, 4, 4, {2, 5, 6}, {17, 6}},
    Draw{"LargerFirstIsExchanged", 0, 11, 0, {1, 1, 13}, {14, 13}},
    Draw{"SmallerFirstStays", 0, 0, 11, {1, 1, 13}, {14, 13}},
    Draw{"LargestExercise", 9, 11, 11, {10, 12, 13}, {142, 13}},
    Draw{"SmallestExercise", 0, 0, 0, {1, 1, 2}, {3, 2}},
    Draw{"UnreducedFraction", 1, 2, 4, {2, 3, 6}, {15, 6}}),
    RowName);

// The runtime generator, seeded alike each run, behind the draw: every proper fraction with a
// denominator of 3 to 13 comes twice as often as each k/(k+1), nothing else ever comes, and each
// whole part comes a tenth of the time.
TEST(ExerciseFrequencyTest, RuntimeGeneratorReachesExactlyTheAllowedExercises)
{
    constexpr int Draws = 144 * 2000;
    SetRandomSeed(20261215);
    std::map<std::pair<int, int>, int> fractions;
    std::map<int, int> wholes;
    TExercise exercise;
    for (int i = 0; i < Draws; ++i) {
        NewExercise(exercise, ProgramRandomSource());
        ++fractions[{exercise.Numerator, exercise.Denominator}];
        ++wholes[exercise.Whole];
    }

    std::map<std::pair<int, int>, int> expected;
    for (int denominator = 2; denominator <= 13; ++denominator)
        for (int numerator = 1; numerator < denominator; ++numerator)
            expected[{numerator, denominator}] = numerator == denominator - 1 ? 2000 : 4000;
    ASSERT_EQ(fractions.size(), expected.size());
    for (const auto& [fraction, count] : expected) {
        const auto& [numerator, denominator] = fraction;
        // About five standard deviations: a fixed seed makes the counts the same on every run.
        EXPECT_NEAR(fractions[fraction], count, count * 0.08) << numerator << '/' << denominator;
    }
    ASSERT_EQ(wholes.size(), 10u);
    for (int whole = 1; whole <= 10; ++whole)
        EXPECT_NEAR(wholes[whole], Draws / 10, Draws / 10 * 0.02) << "whole " << whole;
}

TEST(ExerciseFrequencyTest, RandomizeStartsADifferentSequenceEachTime)
{
    const auto sequence = [] {
        Randomize();
        std::vector<std::int32_t> draws;
        for (int i = 0; i < 16; ++i)
            draws.push_back(Random(1000));
        return draws;
    };
    EXPECT_NE(sequence(), sequence());
}

} // namespace
