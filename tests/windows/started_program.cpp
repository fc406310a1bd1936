// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "started_program.h"

#include "waiting.h"

#include <stdexcept>
#include <string_view>

namespace {

struct TSearch {
    DWORD Process;
    HWND Found;
};

BOOL CALLBACK LookAt(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<TSearch*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[64] = L"";
    GetWindowTextW(window, title, 64);
    if (process == wanted.Process && IsWindowVisible(window) && std::wstring_view(title).starts_with(L"Übungsprogramm")) {
        wanted.Found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

TStartedProgram::TStartedProgram(const std::wstring& program)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &Process))
        throw std::runtime_error("the program did not start");
}

TStartedProgram::~TStartedProgram()
{
    if (WaitForSingleObject(Process.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(Process.hProcess, 1);
        WaitForSingleObject(Process.hProcess, DeadlineMilliseconds);
    }
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
}

HWND TStartedProgram::MainWindow() const
{
    TSearch search{Process.dwProcessId, nullptr};
    WaitUntil([&] {
        EnumWindows(&LookAt, reinterpret_cast<LPARAM>(&search));
        return search.Found != nullptr;
    });
    return search.Found;
}

bool TStartedProgram::Ended(DWORD& status) const
{
    if (WaitForSingleObject(Process.hProcess, DeadlineMilliseconds) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(Process.hProcess, &status) != 0;
}
