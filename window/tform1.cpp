#include "tform1.h"

#include "application.h"
#include "colours.h"
#include "conversions.h"
#include "design_fonts.h"
#include "message_box.h"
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
    LoadDesignFonts();
    setupUi(this);
    // uic drops a text of blanks only, so the fields that start out holding one blank get it here.
    for (QLineEdit* field : {Edit1, Edit4, Edit6, Edit7})
        field->setText(QStringLiteral(" "));
    setBackgroundRole(clBtnFace);
    // The designed place, the screen's top-left corner: uic passes on a window's size only, and
    // Windows would otherwise cascade the window.
    move(0, 0);
    FormCreate();
}

void TForm1::FormCreate()
{
    Round.ResetRound();
    DescribeAnswerFields(SpokenNoExercise());
    DescribeNextFocus(QString());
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
    DescribeAnswerFields(SpokenExercise(exercise));
    Button4->setAccessibleDescription(QString());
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
        DescribeNextFocus(SpokenVerdict(true, Round.Points()));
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
        DescribeNextFocus(SpokenVerdict(false, Round.Points()));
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
    // "Neue Runde" keeps the focus it took when clicked: it tells what it did.
    Button4->setAccessibleDescription(Sentences(SpokenPoints(Round.Points()), SpokenExercise(Round.Exercise())));
}

void TForm1::Button5Click()
{
    const TFraction solution = Round.Solution();
    ShowNumber(Edit4, solution.Numerator);
    ShowNumber(Edit5, solution.Denominator);
    Button1->setAccessibleDescription(SpokenSolution(solution));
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

void TForm1::DescribeAnswerFields(const QString& exercise)
{
    Edit4->setAccessibleDescription(Sentences(exercise, NumeratorFieldHint()));
    Edit5->setAccessibleDescription(Sentences(exercise, DenominatorFieldHint()));
}

void TForm1::DescribeNextFocus(const QString& news)
{
    // When "Prüfen" disables itself, Qt passes the focus on to "Zeige Lösung" if it is shown,
    // or else to "Neue Aufgabe".
    Button5->setAccessibleDescription(Sentences(news, SolutionButtonHint()));
    Button1->setAccessibleDescription(news);
    Button4->setAccessibleDescription(QString());
}
