// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "exercise.h"

#include <cstdint>
#include <string>

// What a screen reader says of the drill beyond the controls' names. The window hangs these
// texts on the controls the focus can reach next, as their accessible descriptions, because a
// screen reader reads out the name and description of a control as it gains focus.
// Each text is a sentence or two that ends in a full stop, so that they can be strung together.

// "Aufgabe: 2 Ganze und 3 Fünftel." The mixed number in words that cannot be misheard.
std::string SpokenExercise(const TExercise& exercise);

// For the answer fields when no exercise is open.
std::string SpokenNoExercise();

// "Richtig. 3 Punkte." or "FALSCH. 1 Punkt."
std::string SpokenVerdict(bool right, std::int32_t points);

// "Lösung: 13 über 5."
std::string SpokenSolution(const TFraction& solution);

// "0 Punkte." after a new round.
std::string SpokenPoints(std::int32_t points);

// What the answer fields and the solution button are for.
std::string NumeratorFieldHint();
std::string DenominatorFieldHint();
std::string SolutionButtonHint();
