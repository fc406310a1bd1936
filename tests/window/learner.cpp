// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "learner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>

namespace {

template <class Control>
Control* Find(const QWidget& form, const char* name)
{
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qFatal("the window has no %s named %s", Control::staticMetaObject.className(), name);
    return control;
}

} // namespace

QLineEdit* Learner::Field(const char* name) const
{
    return Find<QLineEdit>(Form, name);
}

QPushButton* Learner::Button(const char* name) const
{
    return Find<QPushButton>(Form, name);
}

QProgressBar* Learner::Bar() const
{
    return Find<QProgressBar>(Form, "ProgressBar1");
}

void Learner::Click(const char* button) const
{
    QTest::mouseClick(Button(button), Qt::LeftButton);
}

void Learner::Type(const char* name, const QString& text) const
{
    QLineEdit* field = Field(name);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar character : text) {
        // QTest maps only ASCII characters to keys; others arrive as text, as from an input method.
        if (character.unicode() < 0x80)
            QTest::keyClick(field, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void Learner::TypeAtFocus(const QString& text) const
{
    for (const QChar character : text)
        QTest::keyClick(Form.windowHandle(), character.toLatin1());
}

void Learner::Paste(const char* name, const QString& text) const
{
    QLineEdit* field = Field(name);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void Learner::Answer(const QString& numerator, const QString& denominator) const
{
    Type("Edit4", numerator);
    Type("Edit5", denominator);
    Click("Button2");
}

QStringList Learner::RightAnswer() const
{
    const int whole = Field("Edit1")->text().toInt();
    const int numerator = Field("Edit2")->text().toInt();
    const int denominator = Field("Edit3")->text().toInt();
    return {QString::number(denominator * whole + numerator), QString::number(denominator)};
}

void Learner::AnswerRightly() const
{
    const QStringList answer = RightAnswer();
    Answer(answer[0], answer[1]);
}

void Learner::AnswerWrongly() const
{
    const QStringList answer = RightAnswer();
    Answer(QString::number(answer[0].toInt() + 1), answer[1]);
}

void Learner::Do(const QString& step) const
{
    if (step == u"start")
        Click("Button1");
    else if (step == u"right")
        AnswerRightly();
    else if (step == u"wrong")
        AnswerWrongly();
    else if (step == u"refused")
        Answer(QStringLiteral("3/2"), QString());
    else if (step == u"solution")
        Click("Button5");
    else if (step == u"newround")
        Click("Button4");
    else
        qFatal("unknown step %s", qPrintable(step));
}

QStringList Learner::Screen() const
{
    QStringList lines;
    for (const QLineEdit* field : Form.findChildren<QLineEdit*>())
        lines << QStringLiteral("%1 \"%2\" %3").arg(field->objectName(), field->text(),
                                                    field->palette().color(QPalette::Text).name());
    for (const QPushButton* button : Form.findChildren<QPushButton*>())
        lines << QStringLiteral("%1 \"%2\"%3%4").arg(button->objectName(), button->text(),
                                                     button->isEnabled() ? "" : " disabled",
                                                     button->isVisible() ? "" : " hidden");
    lines << QStringLiteral("ProgressBar1 %1").arg(Bar()->value());
    return lines;
}
