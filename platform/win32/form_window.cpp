// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "form_window.h"

#include "accessible_control.h"
#include "readable_colour.h"
#include "utf16.h"

#include <commctrl.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

constexpr auto ClassName = L"Bruchtrainer.Form";
// Control ids of the form's own, clear of the ids a dialog's keyboard sends for Enter and Escape
// (IDOK, IDCANCEL), which no control of the form stands for.
constexpr int FirstControlId = 100;

// The live region: a screen reader reads its name, the news, whenever it changes. It draws nothing.
constexpr TControlDescription LiveRegion{.Name = "", .Kind = TControlKind::Label, .Left = 0, .Top = 0, .Width = 1,
                                         .Height = 1, .Text = "", .Font = 0, .Style = SS_OWNERDRAW,
                                         .AccessibleName = "", .AccessibleDescription = "", .Minimum = 0,
                                         .Maximum = 0, .Value = 0};

TFormWindow* MainWindow = nullptr;

void RegisterFormClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        WNDCLASSEXW form{};
        form.cbSize = sizeof form;
        form.lpfnWndProc = procedure;
        // The window is a dialog to Windows (DefDlgProc), for the keyboard of its dialogs.
        form.cbWndExtra = DLGWINDOWEXTRA;
        form.hInstance = GetModuleHandleW(nullptr);
        // The program's icon, the first of its resources.
        form.hIcon = LoadIconW(form.hInstance, MAKEINTRESOURCEW(1));
        form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
        form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        form.lpszClassName = ClassName;
        return RegisterClassExW(&form) != 0;
    }();
    if (!registered)
        std::abort();
}

// A length of the designed screen's pixels on a screen of DPI dots to the inch.
int Scaled(int designed, const TFormDescription& design, UINT dpi)
{
    return MulDiv(designed, static_cast<int>(dpi), static_cast<int>(design.Dpi));
}

RECT Place(const TControlDescription& control, const TFormDescription& design, UINT dpi)
{
    const int left = Scaled(control.Left, design, dpi), top = Scaled(control.Top, design, dpi);
    return {left, top, left + Scaled(control.Width, design, dpi), top + Scaled(control.Height, design, dpi)};
}

TColor FromColorRef(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace

TControlWindow::TControlWindow(const TControlDescription& description, HWND handle)
    : Description(&description), Handle(handle), AccessibleDescription(Utf16(description.AccessibleDescription))
{
}

TFormWindow::TFormWindow()
{
    RegisterFormClass(&Procedure);
    // At the screen's top-left corner; sized once its controls are known.
    Window = CreateWindowExW(WS_EX_CONTROLPARENT, ClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 0, 0,
                             nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!Window)
        std::abort();
    if (!MainWindow)
        MainWindow = this;
}

TFormWindow::~TFormWindow()
{
    if (MainWindow == this)
        MainWindow = nullptr;
    DestroyWindow(Window);
    for (TControlWindow& control : Controls)
        ReleaseAccessibleObject(control);
}

TFormWindow* TFormWindow::Main()
{
    return MainWindow;
}

void TFormWindow::SetUp(const TFormDescription& description)
{
    Design = description;
    SetWindowTextW(Window, Utf16(description.Title).c_str());
    // Each control is made at its place in its face, for the window's resolution. Addresses into
    // Controls are handed to Windows with each control: it never grows after this.
    const UINT dpi = GetDpiForWindow(Window);
    Fonts = TDesignFonts(Design, dpi);
    Controls.reserve(description.Controls.size() + 1);
    int id = FirstControlId;
    for (const TControlDescription& control : description.Controls)
        Create(control, id++, dpi);
    Create(LiveRegion, id, dpi);
    RECT frame{0, 0, Scaled(Design.Width, Design, dpi), Scaled(Design.Height, Design, dpi)};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_EXSTYLE)), dpi);
    SetWindowPos(Window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void TFormWindow::Create(const TControlDescription& description, int id, UINT dpi)
{
    const TControlClass& kind = ClassOf(description.Kind);
    const RECT place = Place(description, Design, dpi);
    const HWND handle = CreateWindowExW(kind.ExtendedStyle, kind.WindowClass, Utf16(description.Text).c_str(),
                                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.Style | description.Style,
                                        place.left, place.top, place.right - place.left, place.bottom - place.top,
                                        Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                        GetModuleHandleW(nullptr), nullptr);
    if (!handle)
        std::abort();
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(Fonts[description.Font]), FALSE);
    if (description.Kind == TControlKind::ProgressBar) {
        SendMessageW(handle, PBM_SETRANGE32, static_cast<WPARAM>(description.Minimum), description.Maximum);
        SendMessageW(handle, PBM_SETPOS, static_cast<WPARAM>(description.Value), 0);
    }
    TControlWindow& control = Controls.emplace_back(description, handle);
    // The control's own procedure answers all but a screen reader's request for its object. Kept
    // in the control's window, it costs no more than its procedure does, where a subclass through
    // comctl32 looks its chain up in the window's properties at every message.
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    control.ClassProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlProcedure)));
}

// A window moved to a screen of another resolution: its controls at their places and in their
// faces for it, drawn anew. A control draws in the face it was handed until it is handed another,
// so the old faces go only once every control holds its new one.
void TFormWindow::LayOut(UINT dpi)
{
    TDesignFonts fonts(Design, dpi);
    for (const TControlWindow& control : Controls) {
        const RECT place = Place(*control.Description, Design, dpi);
        SendMessageW(control.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[control.Description->Font]), FALSE);
        SetWindowPos(control.Handle, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Fonts = std::move(fonts);
    RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Windows suggests for a new resolution the window's size scaled, whose rounding adds up from move
// to move: the client area is made the design's size, in the frame the window has. A maximised or
// minimised window keeps the size it has.
void TFormWindow::FitClientArea(UINT dpi)
{
    if (IsZoomed(Window) || IsIconic(Window))
        return;
    RECT client{}, frame{};
    GetClientRect(Window, &client);
    GetWindowRect(Window, &frame);
    const int wider = Scaled(Design.Width, Design, dpi) - client.right;
    const int taller = Scaled(Design.Height, Design, dpi) - client.bottom;
    if (wider != 0 || taller != 0)
        SetWindowPos(Window, nullptr, 0, 0, frame.right - frame.left + wider, frame.bottom - frame.top + taller,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void TFormWindow::Show()
{
    ShowWindow(Window, SW_SHOWDEFAULT);
}

TControlWindow& TFormWindow::Control(std::string_view name)
{
    for (TControlWindow& control : Controls) {
        if (control.Description->Name == name)
            return control;
    }
    std::abort(); // the form description guarantees every name the form's class holds
}

void TFormWindow::Announce(const std::wstring& news)
{
    const HWND region = NewsRegion();
    if (!region)
        return;
    SetWindowTextW(region, news.c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region, OBJID_CLIENT, CHILDID_SELF);
}

TControlWindow* TFormWindow::ControlOf(HWND window)
{
    const HWND parent = GetParent(window);
    wchar_t parentClass[32] = L"";
    if (!parent || !GetClassNameW(parent, parentClass, 32) || std::wstring_view(parentClass) != ClassName)
        return nullptr;
    auto* form = reinterpret_cast<TFormWindow*>(GetWindowLongPtrW(parent, GWLP_USERDATA));
    for (TControlWindow& control : form->Controls) {
        if (control.Handle == window)
            return &control;
    }
    return nullptr;
}

void TFormWindow::Click(HWND button)
{
    // While a message box is open the window takes no input, also none a screen reader sends.
    if (!IsWindowEnabled(Window))
        return;
    TControlWindow* control = ControlOf(button);
    if (!control)
        return;
    // Copied: an action may give the button further actions.
    const auto actions = control->ClickActions;
    for (const auto& action : actions)
        action();
}

// The fields in the system's window colours, as the design draws them, whatever a theme makes of
// read-only ones; a designed text colour (the verdict's) kept readable on the window colour.
LRESULT TFormWindow::Colour(HDC context, HWND field)
{
    const TControlWindow* control = ControlOf(field);
    if (!control || control->Description->Kind != TControlKind::Edit)
        return DefDlgProcW(Window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context), reinterpret_cast<LPARAM>(field));
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    if (control->TextColour) {
        const TColor readable = ReadableColour(*control->TextColour, FromColorRef(background));
        text = RGB(readable.Red, readable.Green, readable.Blue);
    }
    SetTextColor(context, text);
    SetBkColor(context, background);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

LRESULT CALLBACK TFormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        static_cast<TFormWindow*>(creation->lpCreateParams)->Window = window;
    }
    auto* form = reinterpret_cast<TFormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->Receive(message, wParam, lParam) : DefDlgProcW(window, message, wParam, lParam);
}

LRESULT TFormWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam)
            Click(reinterpret_cast<HWND>(lParam));
        // Enter and Escape where no button stands for them (IDOK, IDCANCEL) do nothing.
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return Colour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM: {
        // The live region, which shows nothing but the window's face.
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
        return TRUE;
    }
    case WM_DPICHANGED: {
        const UINT dpi = HIWORD(wParam);
        LayOut(dpi);
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(Window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        FitClientArea(dpi);
        return 0;
    }
    case WM_SYSCOLORCHANGE:
        // Common controls learn of new system colours (a high-contrast theme) from their window.
        for (const TControlWindow& control : Controls)
            SendMessageW(control.Handle, WM_SYSCOLORCHANGE, wParam, lParam);
        RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return 0;
    case WM_CLOSE:
        // A dialog would take closing for Escape; this window closes.
        DestroyWindow(Window);
        return 0;
    case WM_DESTROY:
        if (MainWindow == this)
            PostQuitMessage(0);
        break;
    }
    return DefDlgProcW(Window, message, wParam, lParam);
}

LRESULT CALLBACK TFormWindow::ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& control = *reinterpret_cast<TControlWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_GETOBJECT) {
        if (const LRESULT answer = AnswerObjectRequest(control, wParam, lParam))
            return answer;
    }
    return CallWindowProcW(control.ClassProcedure, window, message, wParam, lParam);
}
