// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include "colours.h"
#include "design_fonts.h"
#include "form_table.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct IAccessible;

// One of a form's controls: the window Windows made for it, and what the platform keeps beside it.
struct TControlWindow {
    TControlWindow(const TControlDescription& description, HWND handle);

    const TControlDescription* Description;
    HWND Handle;
    std::wstring AccessibleDescription;
    std::optional<TColor> TextColour;
    std::vector<std::function<void()>> ClickActions;
    WNDPROC ClassProcedure = nullptr; // the procedure of the control's class
    IAccessible* Accessible = nullptr; // made when a screen reader first asks for it
};

// A form's top-level window: a window with the keyboard of Windows' dialogs (Tab and Shift+Tab
// through the tab stops, Enter on a button presses it, the focus kept while another window is
// active), its controls at their designed places scaled to the window's resolution, and a live
// region for a screen reader's news.
class TFormWindow {
public:
    TFormWindow();
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;
    ~TFormWindow();

    void SetUp(const TFormDescription& description);
    void Show();
    HWND Handle() const { return Window; }
    TControlWindow& Control(std::string_view name);
    // Tells a screen reader the news, through the live region.
    void Announce(const std::wstring& news);
    HWND NewsRegion() const { return Controls.empty() ? nullptr : Controls.back().Handle; }

    // The first form's window while it is there (the main window), or null.
    static TFormWindow* Main();
    // The control of a form that WINDOW is, or null.
    static TControlWindow* ControlOf(HWND window);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    void Create(const TControlDescription& description, int id, UINT dpi);
    void LayOut(UINT dpi);
    void FitClientArea(UINT dpi);
    void Click(HWND button);
    LRESULT Colour(HDC context, HWND control);

    HWND Window = nullptr;
    TFormDescription Design{};
    std::vector<TControlWindow> Controls;
    TDesignFonts Fonts;
};
