// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "colours.h"

#include <cstdint>
#include <functional>
#include <string>

class TForm;

// The controls a form's handlers read and write. Each stands for the control of its name in the
// form's description, which the platform builds (a Qt widget, a Windows control, an element of
// the page); texts are UTF-8.
class TControl {
public:
    TControl(TForm& form, const char* name) : Form(form), Name(name) {}
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    void SetEnabled(bool enabled);
    void Show();
    void Hide();
    // What a screen reader reads after the control's name when the control gains the focus.
    void SetAccessibleDescription(const std::string& description);

protected:
    TForm& Form;
    const char* Name;
};

// An entry field: any text can be typed into it.
class TEdit : public TControl {
public:
    using TControl::TControl;

    std::string Text() const;
    void SetText(const std::string& text);
    void Clear();
    void SetFontColor(TColor colour);
};

class TButton : public TControl {
public:
    using TControl::TControl;

    void SetCaption(const std::string& caption);
    // Runs action at each click, after the actions given before it.
    void OnClick(std::function<void()> action);
};

class TProgressBar : public TControl {
public:
    using TControl::TControl;

    void SetPosition(std::int32_t position);
    // Draws the bar at once, not only when the handler has returned.
    void Update();
};
