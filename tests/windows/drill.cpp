// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "drill.h"

#include "waiting.h"

void DrillTest::SetUp()
{
    Program = std::make_unique<TStartedProgram>(ProgramUnderTest());
    Window = Program->MainWindow();
    ASSERT_NE(Window, nullptr) << "the window shows";
}

std::wstring DrillTest::Shown(const wchar_t* field, const std::wstring& expected) const
{
    const TAccessible control = Field(field);
    std::wstring shown;
    WaitUntil([&] {
        shown = control.Value();
        return shown == expected;
    });
    return shown;
}

DrillTest::TExercise DrillTest::Exercise() const
{
    const auto number = [this](const wchar_t* name) { return std::stoi(Field(name).Value()); };
    return {number(WholeField), number(NumeratorField), number(DenominatorField)};
}

std::wstring DrillTest::MessageBoxText(std::wstring* caption) const
{
    HWND box = nullptr;
    if (!WaitUntil([&] { return (box = OpenMessageBox(Window)) != nullptr; }))
        return {};
    if (caption)
        *caption = TAccessible(box).Name();
    // The box reads as its text and its button.
    std::wstring text;
    WaitUntil([&] {
        for (const TAccessible& part : Controls(box)) {
            if (const std::wstring name = part.Name(); !name.empty() && name != L"OK")
                text = name;
        }
        return !text.empty();
    });
    return text;
}

bool DrillTest::MessageBoxClosed() const
{
    return WaitUntil([this] { return OpenMessageBox(Window) == nullptr; });
}
