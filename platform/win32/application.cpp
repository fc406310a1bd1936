// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include "form_window.h"

#include <commctrl.h>

TApplication Application;

struct TApplication::TRunning {
    std::unique_ptr<TForm> MainForm;
};

// Windows takes its arguments from its own command line; the program has no options of its own.
void TApplication::Initialize(int&, char**)
{
    Running = new TRunning;
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
}

void TApplication::SetMainForm(std::unique_ptr<TForm> form)
{
    Running->MainForm = std::move(form);
}

// The main window's keyboard is a dialog's: each message goes through it first.
int TApplication::Run()
{
    HWND main = nullptr;
    if (Running->MainForm) {
        TFormWindow& window = Running->MainForm->Window();
        window.Show();
        main = window.Handle();
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsWindow(main) && IsDialogMessageW(main, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    delete Running;
    Running = nullptr;
    return static_cast<int>(message.wParam);
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}
