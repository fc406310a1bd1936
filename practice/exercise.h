// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class TRandomSource;

// A mixed number such as 2 3/5. Its fraction is proper but not necessarily reduced.
struct TExercise {
    std::int32_t Whole = 0;       // 1 to 10 after a draw
    std::int32_t Numerator = 0;   // 1 to 12 after a draw, below Denominator
    std::int32_t Denominator = 0; // 2 to 13 after a draw
};

struct TFraction {
    std::int32_t Numerator = 0;
    std::int32_t Denominator = 0;
};

// Draws a new exercise: the whole part first, then two numbers from 1 to 12 of which the
// smaller becomes the numerator and the larger, plus one, the denominator.
void NewExercise(TExercise& exercise, TRandomSource& random);

// The improper fraction equal to the exercise, unreduced: 2 3/5 gives 13/5.
TFraction ImproperFraction(const TExercise& exercise);
