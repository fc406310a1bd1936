// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "drill.h"
#include "learner_hand.h"
#include "readable_colour.h"
#include "waiting.h"

#include <map>
#include <string>

// A learner at the real window with the mouse and the keyboard, through Windows' input: the keys
// of Windows' dialogs, the verdict in its colour, the message boxes answered, the goal reached,
// any text typed or pasted answered with a verdict or the box, and the window closed.
namespace {

class LearnerTest : public DrillTest {
protected:
    bool Focused(const TAccessible& control) const
    {
        return WaitUntil([&] { return control.Has(STATE_SYSTEM_FOCUSED); });
    }

    // Whether the place on the screen shows a pixel of the colour.
    static bool Shows(const RECT& place, COLORREF colour)
    {
        const int width = place.right - place.left, height = place.bottom - place.top;
        const HDC screen = GetDC(nullptr);
        const HDC copy = CreateCompatibleDC(screen);
        const HBITMAP pixels = CreateCompatibleBitmap(screen, width, height);
        const HGDIOBJ before = SelectObject(copy, pixels);
        BitBlt(copy, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
        bool shown = false;
        for (int y = 0; y < height && !shown; ++y)
            for (int x = 0; x < width && !shown; ++x)
                shown = GetPixel(copy, x, y) == colour;
        SelectObject(copy, before);
        DeleteObject(pixels);
        DeleteDC(copy);
        ReleaseDC(nullptr, screen);
        return shown;
    }

    bool VerdictIn(const wchar_t* verdict, COLORREF colour) const
    {
        return Shown(VerdictField, verdict) == verdict
               && WaitUntil([&] { return Shows(Field(VerdictField).Location(), colour); });
    }

    static TColor ColourAt(POINT point)
    {
        const HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, point.x, point.y);
        ReleaseDC(nullptr, screen);
        return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    }

    // The most common colour of the place, its background, and how far the text on it stands out:
    // the highest contrast of any of its pixels to that background.
    static double TextContrast(const RECT& place)
    {
        std::map<COLORREF, int> counts;
        const HDC screen = GetDC(nullptr);
        for (LONG y = place.top + 2; y < place.bottom - 2; ++y)
            for (LONG x = place.left + 2; x < place.right - 2; ++x)
                ++counts[GetPixel(screen, x, y)];
        ReleaseDC(nullptr, screen);
        const auto colour = [](COLORREF c) { return TColor{GetRValue(c), GetGValue(c), GetBValue(c)}; };
        COLORREF background = counts.begin()->first;
        for (const auto& [pixel, count] : counts)
            if (count > counts[background])
                background = pixel;
        double highest = 1;
        for (const auto& [pixel, count] : counts)
            highest = std::max(highest, ContrastRatio(colour(pixel), colour(background)));
        return highest;
    }
};

TEST_F(LearnerTest, PlaysWithTheKeysOfWindowsDialogs)
{
    Click(Find(Window, ROLE_SYSTEM_STATICTEXT, L"Gemischte Zahlen in Bruchzahlen umwandeln").Location());
    ASSERT_TRUE(Focused(Button(L"Start"))) << "the first tab stop has the focus";

    // Space on "Start": the focus goes on to the upper answer field, Tab to the lower, then to
    // "Prüfen"; Shift+Tab back.
    Press(VK_SPACE);
    ASSERT_TRUE(Focused(Field(AnswerNumerator)));
    TExercise exercise = Exercise();
    Type(std::to_wstring(exercise.AnswerNumerator()));
    Press(VK_TAB);
    ASSERT_TRUE(Focused(Field(AnswerDenominator)));
    Type(std::to_wstring(exercise.Denominator));
    Press(VK_TAB);
    ASSERT_TRUE(Focused(Button(L"Prüfen")));
    Press(VK_TAB, true);
    ASSERT_TRUE(Focused(Field(AnswerDenominator)));
    Press(VK_TAB);

    // Enter presses the button with the focus; Escape does nothing, for no button stands for it.
    Press(VK_RETURN);
    EXPECT_TRUE(VerdictIn(L"Richtig", RGB(0, 128, 0)));
    EXPECT_EQ(Shown(PointsField, L"1"), L"1");
    ASSERT_TRUE(Focused(Button(L"Neue Aufgabe"))) << "the focus left the disabled \"Prüfen\"";
    Press(VK_ESCAPE);
    EXPECT_TRUE(IsWindowVisible(Window));
    Press(VK_RETURN);
    ASSERT_TRUE(Focused(Field(AnswerNumerator)));

    // A wrong answer: its verdict in red, the focus on "Zeige Lösung", which Space presses.
    exercise = Exercise();
    Type(L"0");
    Press(VK_TAB);
    Type(L"1");
    Press(VK_TAB);
    Press(VK_SPACE);
    EXPECT_TRUE(VerdictIn(L"FALSCH", RGB(255, 0, 0)));
    ASSERT_TRUE(Focused(Button(L"Zeige Lösung")));
    Press(VK_SPACE);
    const std::wstring numerator = std::to_wstring(exercise.AnswerNumerator());
    EXPECT_EQ(Shown(AnswerNumerator, numerator), numerator);
    EXPECT_TRUE(Focused(Button(L"Neue Aufgabe")));
}

// A learner with a high-contrast theme: the window's face and its fields take the system's
// colours, and each verdict stays readable on them, in its designed colour where that reads well.
// (Wine gives a program the system's colours as it starts.)
class HighContrastTest : public LearnerTest {
protected:
    void SetUp() override
    {
        for (std::size_t index = 0; index < std::size(Elements); ++index)
            Before[index] = GetSysColor(Elements[index]);
        const COLORREF theme[] = {RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255)};
        ASSERT_TRUE(SetSysColors(static_cast<int>(std::size(Elements)), Elements, theme));
        LearnerTest::SetUp();
    }
    void TearDown() override { SetSysColors(static_cast<int>(std::size(Elements)), Elements, Before); }

    static constexpr int Elements[] = {COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT};
    COLORREF Before[std::size(Elements)]{};
};

TEST_F(HighContrastTest, KeepsToTheThemesColours)
{
    Click(Button(L"Start").Location());
    const TExercise exercise = Exercise();
    POINT face{5, 200};  // left of "Punkte:", where the window shows its face
    ClientToScreen(Window, &face);
    EXPECT_EQ(ColourAt(face), (TColor{0, 0, 0})) << "the window's face is the theme's";
    const RECT field = Field(VerdictField).Location();
    EXPECT_EQ(ColourAt({field.right - 5, (field.top + field.bottom) / 2}), (TColor{0, 0, 0})) << "a field's colour";

    for (const auto& [numerator, verdict] : {std::pair{exercise.AnswerNumerator(), L"Richtig"}, std::pair{0, L"FALSCH"}}) {
        if (std::wstring(verdict) == L"FALSCH") {
            Click(Button(L"Neue Aufgabe").Location());
            ASSERT_TRUE(WaitUntil([&] { return Field(VerdictField).Value().empty(); }));
        }
        Click(Field(AnswerNumerator).Location());
        Type(std::to_wstring(numerator));
        Click(Field(AnswerDenominator).Location());
        Type(std::to_wstring(Exercise().Denominator));
        Click(Button(L"Prüfen").Location());
        ASSERT_EQ(Shown(VerdictField, verdict), verdict);
        double contrast = 1;
        WaitUntil([&] { return (contrast = TextContrast(field)) >= 4.5; });
        EXPECT_GE(contrast, 4.5) << testing::PrintToString(std::wstring(verdict)) << " reads on black";
    }
    EXPECT_TRUE(Shows(field, RGB(255, 0, 0))) << "the designed red, which reads on black";
}

TEST_F(LearnerTest, ClicksToTheGoalAndClosesTheWindow)
{
    Click(Button(L"Neue Runde").Location());
    EXPECT_EQ(Shown(PointsField, L"0"), L"0");
    for (int answer = 1; answer <= 10; ++answer) {
        const TExercise exercise = Exercise();
        Click(Field(AnswerNumerator).Location());
        Type(std::to_wstring(exercise.AnswerNumerator()));
        Click(Field(AnswerDenominator).Location());
        Type(std::to_wstring(exercise.Denominator));
        Click(Button(L"Prüfen").Location());
        ASSERT_EQ(Shown(VerdictField, L"Richtig"), L"Richtig");
        if (answer < 10) {
            ASSERT_EQ(Shown(PointsField, std::to_wstring(answer)), std::to_wstring(answer));
            Click(Button(L"Neue Aufgabe").Location());
            ASSERT_TRUE(WaitUntil([&] { return Field(VerdictField).Value().empty(); }));
        }
    }
    EXPECT_EQ(MessageBoxText(), L"Du hast es geschafft, 10 Versuche");
    // The window takes no click while the box is open.
    Click(Button(L"Neue Runde").Location());
    HWND box = OpenMessageBox(Window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Field(VerdictField).Value(), L"Richtig");
    Click(Named(box, L"OK").Location());
    ASSERT_TRUE(MessageBoxClosed());
    ASSERT_TRUE(WaitUntil([&] { return !Button(L"Start").Has(STATE_SYSTEM_UNAVAILABLE); }));

    // Closing the window by its title bar ends the program as "Beenden" does.
    PostMessageW(Window, WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD status = 1;
    ASSERT_TRUE(Program->Ended(status));
    EXPECT_EQ(status, 0u);
}

// Whatever is typed or pasted into an answer field, "Prüfen" gives the box for what is no number,
// and the text stays as it was for the learner to mend.
TEST_F(LearnerTest, AnswersAnyTextWithTheBox)
{
    struct TEntry {
        const char* What;
        std::wstring Text;
        bool Pasted;
    };
    const TEntry entries[] = {
        {"nothing", L"", false},
        {"a blank", L" ", false},
        {"a fraction", L"3/2", false},
        {"a blank after the number", L"7 ", false},
        {"Arabic-Indic digits", L"\u0663\u0662", false},
        {"a digit beyond the Basic Multilingual Plane", L"\U0001D7D5", false},
        {"a word with umlauts", L"fünf", false},
        {"a half surrogate", std::wstring(1, static_cast<wchar_t>(0xD800)), true},
        {"a number too large", L"2147483648", true},
        {"a long text", std::wstring(40000, L'9'), true},
    };
    Click(Button(L"Start").Location());
    ASSERT_TRUE(WaitUntil([&] { return !Field(NumeratorField).Value().empty(); }));
    Click(Field(AnswerDenominator).Location());
    Type(L"4");
    for (const TEntry& entry : entries) {
        SCOPED_TRACE(entry.What);
        const TAccessible field = Field(AnswerNumerator);
        Click(field.Location());
        ASSERT_TRUE(WaitUntil([&] { return field.Has(STATE_SYSTEM_FOCUSED); }));
        // Emptied with keys that need no Shift held: Wine sets its modifier keys to the X server's
        // whenever the window gets the X focus, which may come late after the box closed.
        Press(VK_END);
        for (std::size_t unit = field.Value().size(); unit > 0; --unit)
            Press(VK_BACK);
        ASSERT_TRUE(WaitUntil([&] { return field.Value().empty(); }))
            << "the field shows " << testing::PrintToString(field.Value());
        if (entry.Pasted)
            Paste(entry.Text);
        else
            Type(entry.Text);
        // The field takes the text as far as its limit goes; a paste arrives whole, typing a key
        // at a time.
        const auto limit = static_cast<std::size_t>(SendMessageW(field.Window(), EM_GETLIMITTEXT, 0, 0));
        const std::wstring entered = entry.Text.substr(0, limit);
        ASSERT_TRUE(WaitUntil([&] { return field.Value() == entered; }))
            << "the field shows " << field.Value().size() << " characters, not the " << entered.size() << " entered";
        Click(Button(L"Prüfen").Location());
        EXPECT_EQ(MessageBoxText(), L"Bitte nur Zahlen eingeben!");
        Press(VK_RETURN);
        ASSERT_TRUE(MessageBoxClosed());
        EXPECT_EQ(field.Value(), entered) << "the text stays as entered";
        EXPECT_FALSE(Button(L"Prüfen").Has(STATE_SYSTEM_UNAVAILABLE));
    }
}

} // namespace
