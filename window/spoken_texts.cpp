// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "spoken_texts.h"

#include <array>

namespace {

QString Number(std::int32_t value)
{
    return QString::number(value);
}

// "3 Fünftel": the numerator with the German name of the denominator's parts. A denominator
// without a name of its own is read as "3 über 14".
QString FractionInWords(std::int32_t numerator, std::int32_t denominator)
{
    static const std::array<const char*, 14> parts = {
        nullptr,   nullptr,  "Halbe",   "Drittel", "Viertel",  "Fünftel",  "Sechstel",
        "Siebtel", "Achtel", "Neuntel", "Zehntel", "Elftel",   "Zwölftel", "Dreizehntel"};
    if (denominator < 2 || denominator >= static_cast<std::int32_t>(parts.size()))
        return Number(numerator) + QStringLiteral(" über ") + Number(denominator);
    const QString part = QString::fromUtf8(parts[static_cast<std::size_t>(denominator)]);
    // "ein Halbes", "drei Halbe"; every other part keeps its form.
    return Number(numerator) + u' ' + (denominator == 2 && numerator == 1 ? QStringLiteral("Halbes") : part);
}

} // namespace

QString SpokenExercise(const TExercise& exercise)
{
    const QString whole = exercise.Whole == 1 ? QStringLiteral("Ganzes") : QStringLiteral("Ganze");
    return QStringLiteral("Aufgabe: %1 %2 und %3.")
        .arg(Number(exercise.Whole), whole, FractionInWords(exercise.Numerator, exercise.Denominator));
}

QString SpokenNoExercise()
{
    return QStringLiteral("Noch keine Aufgabe: Start zeigt eine.");
}

QString SpokenVerdict(bool right, std::int32_t points)
{
    return (right ? QStringLiteral("Richtig. ") : QStringLiteral("FALSCH. ")) + SpokenPoints(points);
}

QString SpokenSolution(const TFraction& solution)
{
    return QStringLiteral("Lösung: %1 über %2.").arg(Number(solution.Numerator), Number(solution.Denominator));
}

QString SpokenPoints(std::int32_t points)
{
    return Number(points) + (points == 1 ? QStringLiteral(" Punkt.") : QStringLiteral(" Punkte."));
}

QString NumeratorFieldHint()
{
    return QStringLiteral("Der Zähler der Bruchzahl, die der gemischten Zahl gleich ist.");
}

QString DenominatorFieldHint()
{
    return QStringLiteral("Der Nenner der Bruchzahl, die der gemischten Zahl gleich ist.");
}

QString SolutionButtonHint()
{
    return QStringLiteral("Schreibt die richtige Antwort in die Antwortfelder.");
}
