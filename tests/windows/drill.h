// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screen_reader.h"
#include "started_program.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The controls' accessible names, as a screen reader reads them.
inline constexpr auto WholeField = L"Ganze Zahl";
inline constexpr auto NumeratorField = L"Zähler der Aufgabe";
inline constexpr auto DenominatorField = L"Nenner der Aufgabe";
inline constexpr auto AnswerNumerator = L"Zähler deiner Antwort";
inline constexpr auto AnswerDenominator = L"Nenner deiner Antwort";
inline constexpr auto VerdictField = L"Ergebnis";
inline constexpr auto PointsField = L"Punkte";
inline constexpr auto ProgressBar = L"Fortschritt bis 10 Punkte";

// The program started for a test, with its window shown, seen as a screen reader sees it.
class DrillTest : public testing::Test {
protected:
    void SetUp() override;

    TAccessible Field(const wchar_t* name) const { return Find(Window, ROLE_SYSTEM_TEXT, name); }
    TAccessible Button(const wchar_t* name) const { return Find(Window, ROLE_SYSTEM_PUSHBUTTON, name); }
    // What a field shows, once it shows what is expected (or at the deadline).
    std::wstring Shown(const wchar_t* field, const std::wstring& expected) const;

    // The mixed number on the screen and the improper fraction it equals.
    struct TExercise {
        int Whole;
        int Numerator;
        int Denominator;
        int AnswerNumerator() const { return Denominator * Whole + Numerator; }
    };
    TExercise Exercise() const;

    // The text of the message box once one is open, and its caption; empty if none opens.
    std::wstring MessageBoxText(std::wstring* caption = nullptr) const;
    // Whether the message box is gone.
    bool MessageBoxClosed() const;

    std::unique_ptr<TStartedProgram> Program;
    HWND Window = nullptr;
};
