// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "spoken_texts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SpokenExerciseRow {
    TExercise Exercise;
    const char* Heard;
};

std::ostream& operator<<(std::ostream& out, const SpokenExerciseRow& row)
{
    return out << row.Exercise.Whole << ' ' << row.Exercise.Numerator << '/' << row.Exercise.Denominator;
}

class SpokenExerciseTest : public testing::TestWithParam<SpokenExerciseRow> {};

TEST_P(SpokenExerciseTest, ReadsAsGermanWords)
{
    EXPECT_EQ(SpokenExercise(GetParam().Exercise), GetParam().Heard);
}

// Every denominator a draw can give, with numerator 1 and the smallest and largest whole part.
INSTANTIATE_TEST_SUITE_P(EveryDenominator, SpokenExerciseTest, testing::Values(
    SpokenExerciseRow{{1, 1, 2}, "Aufgabe: 1 Ganzes und 1 Halbes."},
    SpokenExerciseRow{{10, 1, 3}, "Aufgabe: 10 Ganze und 1 Drittel."},
    SpokenExerciseRow{{1, 1, 4}, "Aufgabe: 1 Ganzes und 1 Viertel."},
    SpokenExerciseRow{{10, 1, 5}, "Aufgabe: 10 Ganze und 1 Fünftel."},
    SpokenExerciseRow{{1, 1, 6}, "Aufgabe: 1 Ganzes und 1 Sechstel."},
    SpokenExerciseRow{{10, 1, 7}, "Aufgabe: 10 Ganze und 1 Siebtel."},
    SpokenExerciseRow{{1, 1, 8}, "Aufgabe: 1 Ganzes und 1 Achtel."},
    SpokenExerciseRow{{10, 1, 9}, "Aufgabe: 10 Ganze und 1 Neuntel."},
    SpokenExerciseRow{{1, 1, 10}, "Aufgabe: 1 Ganzes und 1 Zehntel."},
    SpokenExerciseRow{{10, 1, 11}, "Aufgabe: 10 Ganze und 1 Elftel."},
    SpokenExerciseRow{{1, 1, 12}, "Aufgabe: 1 Ganzes und 1 Zwölftel."},
    SpokenExerciseRow{{10, 1, 13}, "Aufgabe: 10 Ganze und 1 Dreizehntel."},
    SpokenExerciseRow{{2, 3, 5}, "Aufgabe: 2 Ganze und 3 Fünftel."},
    SpokenExerciseRow{{10, 12, 13}, "Aufgabe: 10 Ganze und 12 Dreizehntel."}));

} // namespace
