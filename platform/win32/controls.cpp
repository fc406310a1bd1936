// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "controls.h"

#include "form.h"
#include "form_window.h"
#include "utf16.h"

#include <commctrl.h>

// Each control is the window the form made for the control's name.

namespace {

TControlWindow& Find(TForm& form, const char* name)
{
    return form.Window().Control(name);
}

// Makes a change to a control's state. Focus that the control held and can hold no longer goes
// on to the next tab stop, where the tab key would take it, so that the keyboard and a screen
// reader keep their place; Windows would drop it on the window.
template <class Change>
void ChangeState(TForm& form, const char* name, Change change)
{
    const HWND control = Find(form, name).Handle;
    const bool hadFocus = GetFocus() == control;
    change(control);
    if (!hadFocus || (IsWindowEnabled(control) && IsWindowVisible(control)))
        return;
    const HWND window = form.Window().Handle();
    if (const HWND next = GetNextDlgTabItem(window, control, FALSE))
        SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
}

std::wstring TextOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

void TControl::SetEnabled(bool enabled)
{
    ChangeState(Form, Name, [enabled](HWND control) { EnableWindow(control, enabled); });
}

void TControl::Show()
{
    ChangeState(Form, Name, [](HWND control) { ShowWindow(control, SW_SHOWNA); });
}

void TControl::Hide()
{
    ChangeState(Form, Name, [](HWND control) { ShowWindow(control, SW_HIDE); });
}

void TControl::SetAccessibleDescription(const std::string& description)
{
    TControlWindow& control = Find(Form, Name);
    control.AccessibleDescription = Utf16(description);
    // Of a window not yet shown no screen reader has read anything to change.
    if (IsWindowVisible(control.Handle))
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control.Handle, OBJID_CLIENT, CHILDID_SELF);
}

std::string TEdit::Text() const
{
    return Utf8(TextOf(Find(Form, Name).Handle));
}

void TEdit::SetText(const std::string& text)
{
    SetWindowTextW(Find(Form, Name).Handle, Utf16(text).c_str());
}

void TEdit::Clear()
{
    SetWindowTextW(Find(Form, Name).Handle, L"");
}

void TEdit::SetFontColor(TColor colour)
{
    TControlWindow& control = Find(Form, Name);
    control.TextColour = colour;
    InvalidateRect(control.Handle, nullptr, TRUE);
}

void TButton::SetCaption(const std::string& caption)
{
    SetWindowTextW(Find(Form, Name).Handle, Utf16(caption).c_str());
}

void TButton::OnClick(std::function<void()> action)
{
    Find(Form, Name).ClickActions.push_back(std::move(action));
}

// Windows' themed bar glides up to a higher position over a moment but takes a lower one at once,
// so a higher one is reached from just above it.
void TProgressBar::SetPosition(std::int32_t position)
{
    const HWND bar = Find(Form, Name).Handle;
    PBRANGE range{};
    SendMessageW(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    if (position < range.iHigh) {
        SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(position + 1), 0);
    } else {
        SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(range.iLow), range.iHigh + 1);
        SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(range.iHigh + 1), 0);
        SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(range.iLow), range.iHigh);
    }
    SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void TProgressBar::Update()
{
    UpdateWindow(Find(Form, Name).Handle);
}
