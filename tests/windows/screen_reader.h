// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string>
#include <string_view>
#include <vector>

// What a Windows screen reader sees of a window from another process, through oleacc (MSAA):
// each control's accessible object, asked for by its window, as screen readers ask.
class TAccessible {
public:
    explicit TAccessible(HWND window);
    TAccessible(TAccessible&& other) noexcept;
    TAccessible(const TAccessible&) = delete;
    TAccessible& operator=(const TAccessible&) = delete;
    ~TAccessible();

    HWND Window() const { return Handle; }
    std::wstring Name() const;
    std::wstring Value() const;
    std::wstring Description() const;
    LONG Role() const;
    LONG State() const;
    bool Has(LONG state) const { return (State() & state) != 0; }
    RECT Location() const;
    // What a screen reader's command to activate the control does: a button is pressed.
    void DoDefaultAction() const;

private:
    HWND Handle;
    IAccessible* Object = nullptr;
};

// The control of the window with that role and accessible name; the test fails without one.
TAccessible Find(HWND window, LONG role, std::wstring_view name);

// The control of a window not the program's own with that accessible name: Wine's standard
// objects know the role of no control but an edit field.
TAccessible Named(HWND window, std::wstring_view name);

// Every control of the window that has an accessible object.
std::vector<TAccessible> Controls(HWND window);

// The message box the main window owns while one is open, or null.
HWND OpenMessageBox(HWND owner);

// The news a screen reader hears from the program's live regions, as it hears them: the name of
// the region that says it has changed (EVENT_OBJECT_LIVEREGIONCHANGED).
class TNewsListener {
public:
    explicit TNewsListener(DWORD process);
    TNewsListener(const TNewsListener&) = delete;
    TNewsListener& operator=(const TNewsListener&) = delete;
    ~TNewsListener();

    // Waits for news that contains the text; whether it came. The news heard before goes.
    bool Heard(std::wstring_view text);

private:
    HWINEVENTHOOK Hook;
};
