// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "tform1.h"

#include "application.h"
#include "conversions.h"
#include "message_box.h"
#include "screen_reader_news.h"
#include "spoken_texts.h"

namespace {

void ShowNumber(TEdit& field, std::int32_t value)
{
    field.SetText(IntToStr(value));
}

std::string Sentences(const std::string& first, const std::string& second)
{
    return first.empty() ? second : first + ' ' + second;
}

} // namespace

TForm1::TForm1()
{
    // A form description keeps no text of blanks only, so the fields that start out holding one
    // blank get it here.
    for (TEdit* field : {&Edit1, &Edit4, &Edit6, &Edit7})
        field->SetText(" ");
    FormCreate();
    // After every handler, once the round has moved on (bound after the form's own bindings, so
    // it runs last).
    for (TButton* button : {&Button1, &Button2, &Button4, &Button5})
        button->OnClick([this] { DescribeForScreenReader(); });
    DescribeForScreenReader();
}

void TForm1::FormCreate()
{
    Round.ResetRound();
    LastStep = TStep::Ready;
    Button1.SetCaption("Start");
    Button2.SetEnabled(false);
    Button5.Hide();
}

void TForm1::Button1Click()
{
    Round.NewExercise();
    const TExercise& exercise = Round.Exercise();
    ShowNumber(Edit1, exercise.Whole);
    ShowNumber(Edit2, exercise.Numerator);
    ShowNumber(Edit3, exercise.Denominator);
    LastStep = TStep::NewExercise;
    Button1.SetCaption("Neue Aufgabe");
    Button1.SetEnabled(false);
    Button2.SetEnabled(true);
    Edit6.Clear();
    Edit4.Clear();
    Edit5.Clear();
    // The solution button belongs to the exercise just judged wrong, never to a new one.
    Button5.Hide();
}

void TForm1::Button2Click()
{
    const TCheckOutcome outcome =
        Round.CheckAnswer(Edit4.Text(), Edit5.Text());
    switch (outcome) {
    case TCheckOutcome::coNotNumbers:
        ShowMessage("Bitte nur Zahlen eingeben!");
        return;
    case TCheckOutcome::coCorrect:
    case TCheckOutcome::coGoalReached:
        ShowVerdict("Richtig", clGreen);
        ShowScore();
        LastStep = TStep::JudgedRight;
        if (outcome == TCheckOutcome::coGoalReached) {
            ShowMessage("Du hast es geschafft, " + IntToStr(Round.Attempts()) + " Versuche");
            FormCreate();
            ShowScore();
        }
        break;
    case TCheckOutcome::coWrong:
        ShowVerdict("FALSCH", clRed);
        ShowScore();
        LastStep = TStep::JudgedWrong;
        Button5.Show();
        break;
    }
    Button1.SetEnabled(true);
    Button2.SetEnabled(false);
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
    Button5.Hide();
}

void TForm1::ShowVerdict(const std::string& verdict, TColor colour)
{
    Edit6.SetText(verdict);
    Edit6.SetFontColor(colour);
}

void TForm1::ShowScore()
{
    ShowNumber(Edit7, Round.Points());
    ProgressBar1.SetPosition(Round.Points());
    ProgressBar1.Update();
}

// A screen reader reads out the name and the description of the control that receives the focus.
// A desktop program has no way to have it announce anything else, so the news of each step rides on the
// descriptions of the controls the focus can reach next: the answer fields tell the exercise,
// "Neue Aufgabe" and "Zeige Lösung" the verdict or the solution, and "Neue Runde", which keeps
// the focus it took when clicked, what it did. Each is derived from the round and the last step
// alone, so it holds wherever the platform passes the focus when a button disables or hides itself.
void TForm1::DescribeForScreenReader()
{
    const std::string exercise =
        LastStep == TStep::Ready ? SpokenNoExercise() : SpokenExercise(Round.Exercise());
    Edit4.SetAccessibleDescription(Sentences(exercise, NumeratorFieldHint()));
    Edit5.SetAccessibleDescription(Sentences(exercise, DenominatorFieldHint()));

    std::string news;
    if (LastStep == TStep::JudgedRight || LastStep == TStep::JudgedWrong)
        news = SpokenVerdict(LastStep == TStep::JudgedRight, Round.Points());
    else if (LastStep == TStep::SolutionShown)
        news = SpokenSolution(Round.Solution());
    Button1.SetAccessibleDescription(news);
    Button5.SetAccessibleDescription(Sentences(news, SolutionButtonHint()));
    const std::string newRound =
        LastStep == TStep::NewRound ? Sentences(SpokenPoints(Round.Points()), exercise) : std::string();
    Button4.SetAccessibleDescription(newRound);

    // Where the platform can announce, the step's news is spoken at once, wherever the focus is.
    AnnounceNews(LastStep == TStep::NewExercise ? exercise : LastStep == TStep::NewRound ? newRound : news);
}
