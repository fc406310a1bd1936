// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "message_box.h"

#include "form_window.h"
#include "utf16.h"

namespace {

// The executable's file name without its folder, cut at its first ".", its first letter upper
// case and every later one lower case, in every alphabet.
std::wstring ApplicationTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::wstring title = path.substr(path.find_last_of(L"\\/") + 1);
    title = title.substr(0, title.find(L'.'));
    if (title.empty())
        return title;
    CharLowerBuffW(title.data(), static_cast<DWORD>(title.size()));
    CharUpperBuffW(title.data(), 1);
    return title;
}

} // namespace

// Windows' own message box, owned by the main window, which takes no input while it is open.
void ShowMessage(const std::string& text)
{
    const TFormWindow* main = TFormWindow::Main();
    MessageBoxW(main ? main->Handle() : nullptr, Utf16(text).c_str(), ApplicationTitle().c_str(), MB_OK);
}
