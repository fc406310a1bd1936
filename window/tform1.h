// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "practice_round.h"
#include "tform1_design.h"

#include <string>

// The program's one window: the exercise as a mixed number, the learner's answer, the verdict,
// the score and the buttons. Its controls and the binding of each button to its handler come
// from tform1.ui (TForm1Design); the handlers translate between the controls and the practice
// round.
class TForm1 : public TForm1Design {
public:
    TForm1();

    void Button1Click() override; // "Start" / "Neue Aufgabe"
    void Button2Click() override; // "Prüfen"
    void Button3Click() override; // "Beenden"
    void Button4Click() override; // "Neue Runde"
    void Button5Click() override; // "Zeige Lösung"

private:
    // The learner's last step, as far as a screen reader is told of it.
    enum class TStep { Ready, NewExercise, JudgedRight, JudgedWrong, SolutionShown, NewRound };

    void FormCreate();
    void ShowVerdict(const std::string& verdict, TColor colour);
    void ShowScore();
    void DescribeForScreenReader();

    TPracticeRound Round;
    TStep LastStep = TStep::Ready;
};
