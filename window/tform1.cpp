// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "tform1.h"

#include "application.h"
#include "colours.h"
#include "conversions.h"
#include "message_box.h"
#include "screen_reader_news.h"
#include "spoken_texts.h"
#include "text_colour.h"

namespace {

void ShowNumber(QLineEdit* field, std::int32_t value)
{
    field->setText(QString::fromStdString(IntToStr(value)));
}

QString Sentences(const QString& first, const QString& second)
{
    return first.isEmpty() ? second : first + u' ' + second;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    // uic drops a text of blanks only, so the fields that start out holding one blank get it here.
    for (QLineEdit* field : {Edit1, Edit4, Edit6, Edit7})
        field->setText(QStringLiteral(" "));
    setBackgroundRole(clBtnFace);
    // The designed place, the screen's top-left corner: uic passes on a window's size only, and
    // Windows would otherwise cascade the window.
    move(0, 0);
    FormCreate();
    // After every handler, once the round has moved on (connected after the form's own bindings,
    // so it runs last).
    for (QPushButton* button : {Button1, Button2, Button4, Button5})
        connect(button, &QPushButton::clicked, this, &TForm1::DescribeForScreenReader);
    DescribeForScreenReader();
}

void TForm1::FormCreate()
{
    Round.ResetRound();
    LastStep = TStep::Ready;
    Button1->setText(QStringLiteral("Start"));
    Button2->setEnabled(false);
    Button5->hide();
}

void TForm1::Button1Click()
{
    Round.NewExercise();
    const TExercise& exercise = Round.Exercise();
    ShowNumber(Edit1, exercise.Whole);
    ShowNumber(Edit2, exercise.Numerator);
    ShowNumber(Edit3, exercise.Denominator);
    LastStep = TStep::NewExercise;
    Button1->setText(QStringLiteral("Neue Aufgabe"));
    Button1->setEnabled(false);
    Button2->setEnabled(true);
    Edit6->clear();
    Edit4->clear();
    Edit5->clear();
    // The solution button belongs to the exercise just judged wrong, never to a new one.
    Button5->hide();
}

void TForm1::Button2Click()
{
    const TCheckOutcome outcome =
        Round.CheckAnswer(Edit4->text().toStdString(), Edit5->text().toStdString());
    switch (outcome) {
    case TCheckOutcome::coNotNumbers:
        ShowMessage(QStringLiteral("Bitte nur Zahlen eingeben!"));
        return;
    case TCheckOutcome::coCorrect:
    case TCheckOutcome::coGoalReached:
        ShowVerdict(QStringLiteral("Richtig"), clGreen);
        ShowScore();
        LastStep = TStep::JudgedRight;
        if (outcome == TCheckOutcome::coGoalReached) {
            ShowMessage(QStringLiteral("Du hast es geschafft, ")
                        + QString::fromStdString(IntToStr(Round.Attempts()))
                        + QStringLiteral(" Versuche"));
            FormCreate();
            ShowScore();
        }
        break;
    case TCheckOutcome::coWrong:
        ShowVerdict(QStringLiteral("FALSCH"), clRed);
        ShowScore();
        LastStep = TStep::JudgedWrong;
        Button5->show();
        break;
    }
    Button1->setEnabled(true);
    Button2->setEnabled(false);
}

void TForm1::Button3Click()
{
    Application.Terminate();
}

void TForm1::Button4Click()
{
    Round.NewRound();
    ShowScore();
    Button1Click();
    LastStep = TStep::NewRound;
}

void TForm1::Button5Click()
{
    const TFraction solution = Round.Solution();
    ShowNumber(Edit4, solution.Numerator);
    ShowNumber(Edit5, solution.Denominator);
    LastStep = TStep::SolutionShown;
    Button5->hide();
}

void TForm1::ShowVerdict(const QString& verdict, const QColor& colour)
{
    Edit6->setText(verdict);
    SetTextColour(*Edit6, colour);
}

void TForm1::ShowScore()
{
    ShowNumber(Edit7, Round.Points());
    ProgressBar1->setValue(Round.Points());
    ProgressBar1->repaint();
}

// A screen reader reads out the name and the description of the control that receives the focus.
// Qt 6.4 has no way to have it announce anything else, so the news of each step rides on the
// descriptions of the controls the focus can reach next: the answer fields tell the exercise,
// "Neue Aufgabe" and "Zeige Lösung" the verdict or the solution, and "Neue Runde", which keeps
// the focus it took when clicked, what it did. Each is derived from the round and the last step
// alone, so it holds wherever Qt passes the focus when a button disables or hides itself.
void TForm1::DescribeForScreenReader()
{
    const QString exercise =
        LastStep == TStep::Ready ? SpokenNoExercise() : SpokenExercise(Round.Exercise());
    Edit4->setAccessibleDescription(Sentences(exercise, NumeratorFieldHint()));
    Edit5->setAccessibleDescription(Sentences(exercise, DenominatorFieldHint()));

    QString news;
    if (LastStep == TStep::JudgedRight || LastStep == TStep::JudgedWrong)
        news = SpokenVerdict(LastStep == TStep::JudgedRight, Round.Points());
    else if (LastStep == TStep::SolutionShown)
        news = SpokenSolution(Round.Solution());
    Button1->setAccessibleDescription(news);
    Button5->setAccessibleDescription(Sentences(news, SolutionButtonHint()));
    const QString newRound =
        LastStep == TStep::NewRound ? Sentences(SpokenPoints(Round.Points()), exercise) : QString();
    Button4->setAccessibleDescription(newRound);

    // Where the platform can announce, the step's news is spoken at once, wherever the focus is.
    AnnounceNews(LastStep == TStep::NewExercise ? exercise : LastStep == TStep::NewRound ? newRound : news);
}
