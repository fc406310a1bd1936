// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "practice_round.h"
#include "scripted_random.h"

#include "row_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A round on a scripted source, with the exercise on the screen chosen by the test.
class PracticeRoundTest : public testing::Test {
protected:
    void Show(std::int32_t whole, std::int32_t numerator, std::int32_t denominator)
    {
        Random.LineUp(whole, numerator, denominator);
        Round.NewExercise();
    }

    // Brings the round to the given score by as many right answers to the current exercise.
    void ScoreRightAnswers(int count)
    {
        const TFraction answer = ImproperFraction(Round.Exercise());
        for (int i = 0; i < count; ++i)
            Round.CheckAnswer(std::to_string(answer.Numerator), std::to_string(answer.Denominator));
    }

    ScriptedRandom Random;
    TPracticeRound Round{Random};
};

struct Check {
    const char* Name;
    TExercise Exercise;
    int PointsBefore;
    const char* NumeratorText;
    const char* DenominatorText;
    TCheckOutcome Outcome;
    int PointsAfter;

    friend void PrintTo(const Check& row, std::ostream* out) { *out << row.Name; }
};

class CheckAnswerTest : public PracticeRoundTest, public testing::WithParamInterface<Check> {};

TEST_P(CheckAnswerTest, JudgesAndScores)
{
    const Check& check = GetParam();
    Show(check.Exercise.Whole, check.Exercise.Numerator, check.Exercise.Denominator);
    ScoreRightAnswers(check.PointsBefore);
    ASSERT_EQ(Round.Points(), check.PointsBefore);

    EXPECT_EQ(Round.CheckAnswer(check.NumeratorText, check.DenominatorText), check.Outcome);
    EXPECT_EQ(Round.Points(), check.PointsAfter);
    EXPECT_EQ(Round.Attempts(), check.PointsBefore + 1);
    const TFraction expected = ImproperFraction(check.Exercise);
    EXPECT_EQ(Round.Solution().Numerator, expected.Numerator);
    EXPECT_EQ(Round.Solution().Denominator, expected.Denominator);
}

constexpr TExercise OneTwoQuarters{1, 2, 4};
constexpr TExercise ThreeAndAHalf{3, 1, 2};
using enum TCheckOutcome;

INSTANTIATE_TEST_SUITE_P(EquivalentForms, CheckAnswerTest, testing::Values(
    Check{"Unreduced", OneTwoQuarters, 0, "6", "4", coCorrect, 1},
    Check{"Reduced", OneTwoQuarters, 0, "3", "2", coCorrect, 1},
    Check{"Expanded", OneTwoQuarters, 0, "12", "8", coCorrect, 1},
    Check{"BothNegative", OneTwoQuarters, 0, "-6", "-4", coCorrect, 1},
    Check{"Hexadecimal", OneTwoQuarters, 0, "$6", "0x4", coCorrect, 1},
    Check{"HalvesAlreadyLowest", ThreeAndAHalf, 0, "7", "2", coCorrect, 1}),
    RowName);

INSTANTIATE_TEST_SUITE_P(WrongForms, CheckAnswerTest, testing::Values(
    Check{"WrongDenominator", OneTwoQuarters, 0, "6", "5", coWrong, 0},
    Check{"UpsideDown", OneTwoQuarters, 0, "4", "6", coWrong, 0},
    Check{"WholePartOnly", ThreeAndAHalf, 0, "3", "1", coWrong, 0},
    Check{"OneSignNegative", OneTwoQuarters, 0, "-6", "4", coWrong, 0},
    Check{"ZeroOverZero", OneTwoQuarters, 0, "0", "0", coWrong, 0},
    Check{"ZeroDenominator", OneTwoQuarters, 3, "6", "0", coWrong, 2},
    // 1073741827 * 4 and 2 * 6 are both 12 modulo 2^32.
    Check{"ProductsCollideInThirtyTwoBits", OneTwoQuarters, 0, "1073741827", "2", coWrong, 0},
    Check{"MinimaCollideInThirtyTwoBits", OneTwoQuarters, 0, "-2147483648", "-2147483648", coWrong, 0}),
    RowName);

INSTANTIATE_TEST_SUITE_P(Scoring, CheckAnswerTest, testing::Values(
    Check{"WrongAtZeroStaysAtZero", OneTwoQuarters, 0, "5", "4", coWrong, 0},
    Check{"WrongAtFiveLosesOne", OneTwoQuarters, 5, "5", "4", coWrong, 4},
    Check{"RightAtFiveGainsOne", OneTwoQuarters, 5, "6", "4", coCorrect, 6},
    Check{"WrongAtNineLosesOne", OneTwoQuarters, 9, "5", "4", coWrong, 8},
    Check{"RightAtNineReachesTheGoal", OneTwoQuarters, 9, "6", "4", coGoalReached, 10},
    Check{"RightAtTheGoalStaysThere", OneTwoQuarters, 10, "3", "2", coGoalReached, 10}),
    RowName);

struct Refusal {
    const char* Name;
    const char* NumeratorText;
    const char* DenominatorText;
    std::int32_t ConvertedNumerator; // what the check keeps of the numerator

    friend void PrintTo(const Refusal& row, std::ostream* out) { *out << row.Name; }
};

class RefusedEntryTest : public PracticeRoundTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedEntryTest, StoresTheExpectedAnswerAndChangesNothingElse)
{
    const Refusal& refusal = GetParam();
    Show(1, 2, 4);
    ScoreRightAnswers(1);
    Round.CheckAnswer("1", "1");
    Show(2, 3, 5);
    ASSERT_EQ(Round.Points(), 0);
    ASSERT_EQ(Round.Attempts(), 2);

    EXPECT_EQ(Round.CheckAnswer(refusal.NumeratorText, refusal.DenominatorText), coNotNumbers);

    EXPECT_EQ(Round.Points(), 0);
    EXPECT_EQ(Round.Attempts(), 2);
    EXPECT_EQ(Round.Solution().Numerator, 13);
    EXPECT_EQ(Round.Solution().Denominator, 5);
    EXPECT_EQ(Round.Answer().Numerator, refusal.ConvertedNumerator);
    EXPECT_EQ(Round.Answer().Denominator, 1);
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusedEntryTest, testing::Values(
    Refusal{"BothEmpty", "", "", 1},
    Refusal{"NumeratorBlank", " ", "5", 1},
    Refusal{"NumeratorFraction", "3/2", "", 1},
    Refusal{"DenominatorWord", "13", "fünf", 13},
    Refusal{"DenominatorTrailingBlank", "13", "5 ", 13}),
    RowName);

TEST_F(PracticeRoundTest, AttemptsCountEveryJudgedAnswerOfTheRound)
{
    Show(1, 2, 4);
    Round.CheckAnswer("1", "2");
    Round.CheckAnswer("x", "2");
    ScoreRightAnswers(9);
    EXPECT_EQ(Round.Points(), 9);
    EXPECT_EQ(Round.Attempts(), 10);
    EXPECT_EQ(Round.CheckAnswer("6", "4"), coGoalReached);
    EXPECT_EQ(Round.Attempts(), 11);

    Round.NewRound();
    ScoreRightAnswers(10);
    EXPECT_EQ(Round.Points(), GoalPoints);
    EXPECT_EQ(Round.Attempts(), 10);
}

TEST_F(PracticeRoundTest, RoundStartsClearTheScoreAndKeepTheExercise)
{
    Show(2, 3, 5);
    ScoreRightAnswers(4);
    Round.NewRound();
    EXPECT_EQ(Random.Seedings, 0) << "a new round on request keeps the sequence going";
    EXPECT_EQ(Round.Points(), 0);
    EXPECT_EQ(Round.Attempts(), 0);

    ScoreRightAnswers(2);
    Round.ResetRound();
    EXPECT_EQ(Random.Seedings, 1);
    EXPECT_EQ(Round.Points(), 0);
    EXPECT_EQ(Round.Attempts(), 0);
    EXPECT_EQ(Round.Exercise().Whole, 2);
    EXPECT_EQ(Round.Solution().Numerator, 13);
}

} // namespace
