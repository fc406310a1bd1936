// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "drill.h"
#include "learner_hand.h"
#include "waiting.h"

#include <string>

// A blind learner's round, as a Windows screen reader plays it from another process: every
// control found by its role and accessible name, read by its value, description and state,
// buttons pressed by their default action, the news heard from the live region, the message box
// read and closed with Enter.
namespace {

class ScreenReaderTest : public DrillTest {
protected:
    // Types the answer into the two fields, each reached as a learner reaches it, over what they
    // held.
    void Answer(int numerator, int denominator)
    {
        for (const auto& [field, text] : {std::pair{AnswerNumerator, std::to_wstring(numerator)},
                                          std::pair{AnswerDenominator, std::to_wstring(denominator)}}) {
            Click(Field(field).Location());
            ASSERT_TRUE(WaitUntil([&] { return Field(field).Has(STATE_SYSTEM_FOCUSED); })) << "the focus in the field";
            ::Press(VK_HOME);
            ::Press(VK_END, true);
            Type(text);
            ASSERT_EQ(Shown(field, text), text);
        }
    }

    void Press(const wchar_t* button) { Button(button).DoDefaultAction(); }
};

TEST_F(ScreenReaderTest, FindsEveryControlByItsNameWithWhatItHolds)
{
    struct TExpected {
        LONG Role;
        const wchar_t* Name;
        const wchar_t* Value;
        LONG State; // that it has
    };
    const TExpected controls[] = {
        {ROLE_SYSTEM_TEXT, WholeField, L" ", STATE_SYSTEM_READONLY},
        {ROLE_SYSTEM_TEXT, NumeratorField, L"", STATE_SYSTEM_READONLY},
        {ROLE_SYSTEM_TEXT, DenominatorField, L"", STATE_SYSTEM_READONLY},
        {ROLE_SYSTEM_TEXT, AnswerNumerator, L" ", STATE_SYSTEM_FOCUSABLE},
        {ROLE_SYSTEM_TEXT, AnswerDenominator, L"", STATE_SYSTEM_FOCUSABLE},
        {ROLE_SYSTEM_TEXT, VerdictField, L" ", STATE_SYSTEM_READONLY},
        {ROLE_SYSTEM_TEXT, PointsField, L" ", STATE_SYSTEM_READONLY},
        {ROLE_SYSTEM_PUSHBUTTON, L"Start", nullptr, STATE_SYSTEM_FOCUSABLE},
        {ROLE_SYSTEM_PUSHBUTTON, L"Prüfen", nullptr, STATE_SYSTEM_UNAVAILABLE},
        {ROLE_SYSTEM_PUSHBUTTON, L"Zeige Lösung", nullptr, STATE_SYSTEM_INVISIBLE},
        {ROLE_SYSTEM_PUSHBUTTON, L"Neue Runde", nullptr, STATE_SYSTEM_FOCUSABLE},
        {ROLE_SYSTEM_PUSHBUTTON, L"Beenden", nullptr, STATE_SYSTEM_FOCUSABLE},
        {ROLE_SYSTEM_PROGRESSBAR, ProgressBar, nullptr, 0},
        {ROLE_SYSTEM_STATICTEXT, L"Gemischte Zahlen in Bruchzahlen umwandeln", nullptr, 0},
        {ROLE_SYSTEM_STATICTEXT, L"Punkte:", nullptr, 0},
        {ROLE_SYSTEM_STATICTEXT, L"ist gleich", nullptr, 0},
        {ROLE_SYSTEM_STATICTEXT, L"Bruchstriche", nullptr, 0},
    };
    for (const TExpected& expected : controls) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(expected.Name)));
        const TAccessible control = Find(Window, expected.Role, expected.Name);
        if (expected.Value) {
            EXPECT_EQ(control.Value(), expected.Value);
        }
        EXPECT_EQ(control.State() & expected.State, expected.State);
    }
    EXPECT_EQ(Field(WholeField).Description(), L"Der ganze Teil der gemischten Zahl");
    EXPECT_EQ(Field(AnswerNumerator).Description(),
              L"Noch keine Aufgabe: Start zeigt eine. Der Zähler der Bruchzahl, die der gemischten Zahl gleich ist.");
    EXPECT_FALSE(Button(L"Beenden").Has(STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE));
}

TEST_F(ScreenReaderTest, PlaysARoundToItsGoal)
{
    TNewsListener news(Program->Id());

    // Start: the exercise is told, and the answer fields describe it.
    Press(L"Start");
    ASSERT_TRUE(WaitUntil([&] { return !Field(NumeratorField).Value().empty(); }));
    TExercise exercise = Exercise();
    const std::wstring told = L"Aufgabe: " + std::to_wstring(exercise.Whole);
    EXPECT_TRUE(news.Heard(told)) << "the new exercise is announced";
    EXPECT_EQ(Field(AnswerDenominator).Description().rfind(told, 0), 0u);
    EXPECT_TRUE(Button(L"Neue Aufgabe").Has(STATE_SYSTEM_UNAVAILABLE));

    // A right answer.
    Answer(exercise.AnswerNumerator(), exercise.Denominator);
    Press(L"Prüfen");
    EXPECT_EQ(Shown(VerdictField, L"Richtig"), L"Richtig");
    EXPECT_EQ(Shown(PointsField, L"1"), L"1");
    EXPECT_TRUE(news.Heard(L"Richtig. 1 Punkt."));
    EXPECT_EQ(Button(L"Neue Aufgabe").Description(), L"Richtig. 1 Punkt.");

    // A wrong one, and the solution.
    Press(L"Neue Aufgabe");
    ASSERT_TRUE(WaitUntil([&] { return Field(VerdictField).Value().empty(); }));
    exercise = Exercise();
    Answer(exercise.AnswerNumerator() + 1, exercise.Denominator);
    Press(L"Prüfen");
    EXPECT_EQ(Shown(VerdictField, L"FALSCH"), L"FALSCH");
    EXPECT_EQ(Shown(PointsField, L"0"), L"0");
    EXPECT_TRUE(news.Heard(L"FALSCH. 0 Punkte."));
    ASSERT_TRUE(WaitUntil([&] { return !Button(L"Zeige Lösung").Has(STATE_SYSTEM_INVISIBLE); }));
    Press(L"Zeige Lösung");
    const std::wstring numerator = std::to_wstring(exercise.AnswerNumerator());
    const std::wstring denominator = std::to_wstring(exercise.Denominator);
    EXPECT_EQ(Shown(AnswerNumerator, numerator), numerator);
    EXPECT_EQ(Shown(AnswerDenominator, denominator), denominator);
    EXPECT_TRUE(news.Heard(L"Lösung: " + numerator + L" über " + denominator + L"."));

    // Not a number: the box says so, and the exercise stays open.
    Press(L"Neue Aufgabe");
    ASSERT_TRUE(WaitUntil([&] { return Field(AnswerNumerator).Value().empty(); }));
    Click(Field(AnswerNumerator).Location());
    Type(L"drei");
    ASSERT_EQ(Shown(AnswerNumerator, L"drei"), L"drei");
    Press(L"Prüfen");
    std::wstring caption;
    EXPECT_EQ(MessageBoxText(&caption), L"Bitte nur Zahlen eingeben!");
    EXPECT_EQ(caption, L"Bruchtrainer");
    ::Press(VK_RETURN);
    ASSERT_TRUE(MessageBoxClosed());
    EXPECT_TRUE(WaitUntil([&] { return Button(L"Prüfen").Has(STATE_SYSTEM_FOCUSED); }))
        << "the focus back on the button pressed";
    EXPECT_FALSE(Button(L"Prüfen").Has(STATE_SYSTEM_UNAVAILABLE));
    EXPECT_EQ(Field(AnswerNumerator).Value(), L"drei");

    // Right answers up to ten points: the box at the goal, then a new round can start, at 0 points.
    std::wstring goal;
    for (int answer = 0; answer < 10; ++answer) {
        exercise = Exercise();
        Answer(exercise.AnswerNumerator(), exercise.Denominator);
        Press(L"Prüfen");
        ASSERT_EQ(Shown(VerdictField, L"Richtig"), L"Richtig");
        if (answer == 9) {
            goal = MessageBoxText();
            break;
        }
        ASSERT_TRUE(WaitUntil([&] { return !Button(L"Neue Aufgabe").Has(STATE_SYSTEM_UNAVAILABLE); }));
        Press(L"Neue Aufgabe");
        ASSERT_TRUE(WaitUntil([&] { return Field(VerdictField).Value().empty(); }));
    }
    EXPECT_TRUE(goal.starts_with(L"Du hast es geschafft, ") && goal.ends_with(L" Versuche")) << testing::PrintToString(goal);
    ::Press(VK_RETURN);
    ASSERT_TRUE(MessageBoxClosed());
    EXPECT_EQ(Shown(PointsField, L"0"), L"0");
    ASSERT_TRUE(WaitUntil([&] { return !Button(L"Start").Has(STATE_SYSTEM_UNAVAILABLE); }));
    EXPECT_TRUE(Button(L"Prüfen").Has(STATE_SYSTEM_UNAVAILABLE));
    EXPECT_TRUE(Button(L"Zeige Lösung").Has(STATE_SYSTEM_INVISIBLE));

    // "Beenden" ends the program.
    Press(L"Beenden");
    DWORD status = 1;
    ASSERT_TRUE(Program->Ended(status));
    EXPECT_EQ(status, 0u);
}

} // namespace
