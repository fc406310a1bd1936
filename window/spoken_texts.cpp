// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "spoken_texts.h"

#include <array>

namespace {

std::string Number(std::int32_t value)
{
    return std::to_string(value);
}

// "3 Fünftel": the numerator with the German name of the denominator's parts. A denominator
// without a name of its own is read as "3 über 14".
std::string FractionInWords(std::int32_t numerator, std::int32_t denominator)
{
    static const std::array<const char*, 14> parts = {
        nullptr,   nullptr,  "Halbe",   "Drittel", "Viertel",  "Fünftel",  "Sechstel",
        "Siebtel", "Achtel", "Neuntel", "Zehntel", "Elftel",   "Zwölftel", "Dreizehntel"};
    if (denominator < 2 || denominator >= static_cast<std::int32_t>(parts.size()))
        return Number(numerator) + " über " + Number(denominator);
    const std::string part = parts[static_cast<std::size_t>(denominator)];
    // "ein Halbes", "drei Halbe"; every other part keeps its form.
    return Number(numerator) + ' ' + (denominator == 2 && numerator == 1 ? std::string("Halbes") : part);
}

} // namespace

std::string SpokenExercise(const TExercise& exercise)
{
    const char* whole = exercise.Whole == 1 ? "Ganzes" : "Ganze";
    return "Aufgabe: " + Number(exercise.Whole) + ' ' + whole + " und "
           + FractionInWords(exercise.Numerator, exercise.Denominator) + '.';
}

std::string SpokenNoExercise()
{
    return "Noch keine Aufgabe: Start zeigt eine.";
}

std::string SpokenVerdict(bool right, std::int32_t points)
{
    return (right ? "Richtig. " : "FALSCH. ") + SpokenPoints(points);
}

std::string SpokenSolution(const TFraction& solution)
{
    return "Lösung: " + Number(solution.Numerator) + " über " + Number(solution.Denominator) + '.';
}

std::string SpokenPoints(std::int32_t points)
{
    return Number(points) + (points == 1 ? " Punkt." : " Punkte.");
}

std::string NumeratorFieldHint()
{
    return "Der Zähler der Bruchzahl, die der gemischten Zahl gleich ist.";
}

std::string DenominatorFieldHint()
{
    return "Der Nenner der Bruchzahl, die der gemischten Zahl gleich ist.";
}

std::string SolutionButtonHint()
{
    return "Schreibt die richtige Antwort in die Antwortfelder.";
}
