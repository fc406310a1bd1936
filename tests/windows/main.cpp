// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "started_program.h"

#include <gtest/gtest.h>

#include <objbase.h>

namespace {

std::wstring Program;

} // namespace

const std::wstring& ProgramUnderTest()
{
    return Program;
}

// Usage: PROGRAM_TESTS.exe BRUCHTRAINER.exe [GoogleTest options]
int wmain(int argc, wchar_t** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        fputws(L"usage: tests.exe BRUCHTRAINER.exe\n", stderr);
        return 2;
    }
    Program = argv[1];
    // Places in the screen's own pixels, whatever the program's scale; a screen reader's objects
    // in this thread.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return RUN_ALL_TESTS();
}
