// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "practice_round.h"

#include "conversions.h"

#include <algorithm>

namespace {

// Cross-multiplied in 64 bits, where the products of two 32-bit values cannot overflow, so
// no wrap-around turns a wrong answer into a right one. A zero denominator is never right:
// 0 over 0 would otherwise pass the cross-multiplication for every exercise.
bool IsEquivalent(const TFraction& answer, const TFraction& expected)
{
    return answer.Denominator != 0
        && std::int64_t{answer.Numerator} * expected.Denominator
               == std::int64_t{answer.Denominator} * expected.Numerator;
}

} // namespace

TPracticeRound::TPracticeRound(TRandomSource& random)
    : Random(random)
{
}

void TPracticeRound::ResetRound()
{
    Random.Randomize();
    NewRound();
}

void TPracticeRound::NewRound()
{
    CurrentPoints = 0;
    CurrentAttempts = 0;
}

void TPracticeRound::NewExercise()
{
    ::NewExercise(CurrentExercise, Random);
}

TCheckOutcome TPracticeRound::CheckAnswer(std::string_view numeratorText, std::string_view denominatorText)
{
    ExpectedAnswer = ImproperFraction(CurrentExercise);

    const auto numerator = StrToInt(numeratorText);
    if (!numerator)
        return TCheckOutcome::coNotNumbers;
    GivenAnswer.Numerator = *numerator;
    const auto denominator = StrToInt(denominatorText);
    if (!denominator)
        return TCheckOutcome::coNotNumbers;
    GivenAnswer.Denominator = *denominator;

    ++CurrentAttempts;
    if (!IsEquivalent(GivenAnswer, ExpectedAnswer)) {
        CurrentPoints = std::max(CurrentPoints - 1, 0);
        return TCheckOutcome::coWrong;
    }
    // Capped, so the score stays within the bar even if a check comes after the goal.
    CurrentPoints = std::min(CurrentPoints + 1, GoalPoints);
    return CurrentPoints == GoalPoints ? TCheckOutcome::coGoalReached : TCheckOutcome::coCorrect;
}
