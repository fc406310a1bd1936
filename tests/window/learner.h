// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

// Works the window as a learner does: clicks buttons, types into the answer fields and reads
// the exercise and the results off the controls.
class Learner {
public:
    explicit Learner(QWidget& form) : Form(form) {}

    QLineEdit* Field(const char* name) const;
    QPushButton* Button(const char* name) const;
    QProgressBar* Bar() const;

    void Click(const char* button) const;
    // Clicks into the field, selects what it holds and types the text over it.
    void Type(const char* field, const QString& text) const;
    // Types the text at whatever has the focus in the window, key by key (ASCII only).
    void TypeAtFocus(const QString& text) const;
    // Clicks into the field, selects what it holds and pastes the text over it.
    void Paste(const char* field, const QString& text) const;
    // Types numerator and denominator into the answer fields and clicks "Prüfen".
    void Answer(const QString& numerator, const QString& denominator) const;
    // The unreduced improper fraction of the exercise on the screen.
    QStringList RightAnswer() const;
    void AnswerRightly() const;
    void AnswerWrongly() const;

    // Performs one step named in a test table: "start", "right", "wrong", "refused",
    // "solution" or "newround".
    void Do(const QString& step) const;

    // Everything the window shows, a line per control, for comparing before and after.
    QStringList Screen() const;

private:
    QWidget& Form;
};
