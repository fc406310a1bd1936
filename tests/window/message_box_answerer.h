// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers every modal message box that comes up while it lives, as the learner would: it reads
// the box, then clicks its OK button or presses Return.
class MessageBoxAnswerer : public QObject {
public:
    enum class Reply { Click, Key };

    struct Box {
        QString Caption;
        QString Text;
        QStringList Buttons;
        QPoint Centre;
    };

    // whileShown runs while the box is still open, to look at the window behind it.
    explicit MessageBoxAnswerer(std::function<void()> whileShown = {}, Reply reply = Reply::Click);

    QList<Box> Boxes;

private:
    void AnswerOpenBox();

    std::function<void()> WhileShown;
    Reply Answer;
    QTimer Poll;
};
