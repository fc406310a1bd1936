// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "exercise.h"
#include "random_source.h"

#include <cstdint>
#include <string_view>

// The score that ends a round.
inline constexpr std::int32_t GoalPoints = 10;

enum class TCheckOutcome {
    coNotNumbers,  // an entry is not an integer: nothing judged, nothing scored
    coWrong,       // not equal to the expected fraction: a point off, never below 0
    coCorrect,     // equal to the expected fraction: a point more, still below the goal
    coGoalReached, // equal to the expected fraction, and the points have reached the goal
};

// The practice state of the learner at the screen: the current exercise, the expected and
// the given answer of the last check, and the score of the running round.
class TPracticeRound {
public:
    explicit TPracticeRound(TRandomSource& random = ProgramRandomSource());

    // Starts a round after the program starts or the goal is reached: reseeds the random
    // source and clears points and attempts.
    void ResetRound();
    // Starts a round on the learner's request: clears points and attempts, no reseeding.
    void NewRound();
    void NewExercise();

    // Judges the texts of the numerator and the denominator field against the current
    // exercise. Any fraction of equal value with a non-zero denominator is right.
    TCheckOutcome CheckAnswer(std::string_view numeratorText, std::string_view denominatorText);

    // The expected answer stored by the last check.
    TFraction Solution() const { return ExpectedAnswer; }

    const TExercise& Exercise() const { return CurrentExercise; }
    std::int32_t Points() const { return CurrentPoints; }
    // The answers judged in this round, right or wrong; refused entries do not count.
    std::int32_t Attempts() const { return CurrentAttempts; }
    // The entries as converted by the last check; after a refused denominator the numerator
    // is already the new one.
    const TFraction& Answer() const { return GivenAnswer; }

private:
    TRandomSource& Random;
    TExercise CurrentExercise;
    TFraction ExpectedAnswer;
    TFraction GivenAnswer;
    std::int32_t CurrentPoints = 0;
    std::int32_t CurrentAttempts = 0;
};
