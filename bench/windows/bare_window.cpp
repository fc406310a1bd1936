// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// A bare Win32 window to measure the program's start-up against: the same kinds and number of
// Windows' controls at the same places, with the same texts and the same requested faces, in a
// window of the same size at the same place, but made in plain code, with no form description,
// stand-in faces, accessible objects, practice logic or platform layer.
#include <windows.h>
#include <commctrl.h>

#include <string_view>

namespace {

struct TBareControl {
    const wchar_t* Class;
    const wchar_t* Text;
    DWORD Style;
    int Left, Top, Width, Height;
    int Font;
};

constexpr DWORD Label = SS_NOPREFIX | SS_LEFTNOWORDWRAP;
constexpr DWORD Field = ES_AUTOHSCROLL;
constexpr DWORD Button = BS_PUSHBUTTON;

const TBareControl Controls[] = {
    {L"BUTTON", L"Start", Button | WS_TABSTOP, 344, 64, 75, 25, 0},
    {L"EDIT", L"", Field | WS_TABSTOP, 200, 80, 121, 21, 0},
    {L"EDIT", L"", Field | WS_TABSTOP, 200, 112, 121, 21, 0},
    {L"BUTTON", L"Pr\u00fcfen", Button | WS_TABSTOP | WS_DISABLED, 344, 96, 75, 25, 0},
    {L"BUTTON", L"Zeige L\u00f6sung", Button | WS_TABSTOP, 344, 128, 75, 25, 0},
    {PROGRESS_CLASSW, L"", PBS_SMOOTH, 16, 264, 401, 16, 0},
    {L"BUTTON", L"Neue Runde", Button, 344, 168, 75, 25, 0},
    {L"BUTTON", L"Beenden", Button, 344, 208, 75, 25, 0},
    {L"EDIT", L"", Field | ES_READONLY, 208, 208, 121, 21, 0},
    {L"EDIT", L"", Field | ES_READONLY, 208, 160, 121, 21, 0},
    {L"EDIT", L"", Field | ES_READONLY, 64, 112, 57, 21, 0},
    {L"EDIT", L"", Field | ES_READONLY, 64, 80, 57, 21, 0},
    {L"EDIT", L"", Field | ES_READONLY, 16, 88, 41, 33, 1},
    {L"STATIC", L"Gemischte Zahlen in Bruchzahlen umwandeln", SS_NOPREFIX | SS_LEFT, 48, 0, 231, 50, 1},
    {L"STATIC", L"Punkte:", Label, 136, 208, 71, 25, 1},
    {L"STATIC", L"=", Label, 152, 96, 15, 25, 1},
    {L"STATIC", L"_____        ____________", Label, 64, 80, 268, 30, 2},
};

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HFONT Face(const wchar_t* family, int height, int weight)
{
    return CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, family);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    const INITCOMMONCONTROLSEX common{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&common);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    RECT frame{0, 0, 428, 282};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const HWND window = CreateWindowExW(0, L"BareWindow", L"\u00dcbungsprogramm Bruchrechnen", WS_OVERLAPPEDWINDOW, 0, 0,
                                        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                        instance, nullptr);
    const HFONT faces[] = {Face(L"Tahoma", 11, FW_NORMAL), Face(L"Tahoma", 21, FW_NORMAL),
                           Face(L"Arial Black", 21, FW_BOLD)};
    for (const TBareControl& control : Controls) {
        // Fields sunken, as the program's are.
        const DWORD edge = control.Class == std::wstring_view(L"EDIT") ? WS_EX_CLIENTEDGE : 0;
        const HWND created = CreateWindowExW(edge, control.Class, control.Text, WS_CHILD | WS_VISIBLE | control.Style,
                                             control.Left, control.Top, control.Width, control.Height, window,
                                             nullptr, instance, nullptr);
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(faces[control.Font]), FALSE);
    }
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
