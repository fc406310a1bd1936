// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

// The program under test, started in a process of its own and stopped by its id when the test is
// done with it, if it has not ended by then.
class TStartedProgram {
public:
    explicit TStartedProgram(const std::wstring& program);
    TStartedProgram(const TStartedProgram&) = delete;
    TStartedProgram& operator=(const TStartedProgram&) = delete;
    ~TStartedProgram();

    DWORD Id() const { return Process.dwProcessId; }
    HANDLE Handle() const { return Process.hProcess; }
    // Its main window, once shown: the visible window of the process whose title begins with
    // "Übungsprogramm"; null if none shows within the deadline.
    HWND MainWindow() const;
    // Whether it ended within the deadline, and with which status.
    bool Ended(DWORD& status) const;

private:
    PROCESS_INFORMATION Process{};
};

// The program to test, as the test program was told on its command line.
const std::wstring& ProgramUnderTest();
