#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers every modal message box that comes up while it lives, as the learner would: it reads
// the box, then clicks its OK button.
class MessageBoxAnswerer : public QObject {
public:
    struct Box {
        QString Caption;
        QString Text;
        QStringList Buttons;
        QPoint Centre;
    };

    // whileShown runs while the box is still open, to look at the window behind it.
    explicit MessageBoxAnswerer(std::function<void()> whileShown = {});

    QList<Box> Boxes;

private:
    void AnswerOpenBox();

    std::function<void()> WhileShown;
    QTimer Poll;
};
