// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "exercise.h"

#include "random_source.h"

#include <utility>

void NewExercise(TExercise& exercise, TRandomSource& random)
{
    exercise.Whole = random.Random(10) + 1;
    std::int32_t numerator = random.Random(12) + 1;
    std::int32_t denominator = random.Random(12) + 1;
    if (denominator < numerator)
        std::swap(numerator, denominator);
    exercise.Numerator = numerator;
    exercise.Denominator = denominator + 1;
}

TFraction ImproperFraction(const TExercise& exercise)
{
    return {exercise.Denominator * exercise.Whole + exercise.Numerator, exercise.Denominator};
}
