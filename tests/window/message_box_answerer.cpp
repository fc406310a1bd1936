// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

MessageBoxAnswerer::MessageBoxAnswerer(std::function<void()> whileShown, Reply reply)
    : WhileShown(std::move(whileShown))
    , Answer(reply)
{
    connect(&Poll, &QTimer::timeout, this, &MessageBoxAnswerer::AnswerOpenBox);
    Poll.start(5);
}

void MessageBoxAnswerer::AnswerOpenBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    Box seen{box->windowTitle(), box->text(), {}, box->frameGeometry().center()};
    for (QAbstractButton* button : box->buttons())
        seen.Buttons << button->text();
    Boxes << seen;
    if (WhileShown)
        WhileShown();
    if (Answer == Reply::Key)
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    else
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}
