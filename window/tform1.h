// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "practice_round.h"
#include "ui_tform1.h"

#include <QWidget>

class QLineEdit;

// The program's one window: the exercise as a mixed number, the learner's answer, the verdict,
// the score and the buttons. Its controls and the binding of each button to its handler come
// from tform1.ui; the handlers translate between the controls and the practice round.
class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

public slots:
    void Button1Click(); // "Start" / "Neue Aufgabe"
    void Button2Click(); // "Prüfen"
    void Button3Click(); // "Beenden"
    void Button4Click(); // "Neue Runde"
    void Button5Click(); // "Zeige Lösung"

private:
    // The learner's last step, as far as a screen reader is told of it.
    enum class TStep { Ready, NewExercise, JudgedRight, JudgedWrong, SolutionShown, NewRound };

    void FormCreate();
    void ShowVerdict(const QString& verdict, const QColor& colour);
    void ShowScore();
    void DescribeForScreenReader();

    TPracticeRound Round;
    TStep LastStep = TStep::Ready;
};
