// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
// A watch on the faces a program's windows hold, as a tool that watches a window's messages does
// it: a hook on the messages sent to each window of one thread, which Windows runs in that thread's
// process. At each message, the face the window holds (WM_GETFONT) must be a live GDI object; the
// first time one is not, it sets the named event DeletedFaceHeld. It sets Watching at its first
// message, so that a test knows the watch runs.
#include <windows.h>

namespace {

void Set(const wchar_t* name)
{
    if (const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name)) {
        SetEvent(event);
        CloseHandle(event);
    }
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK WatchFaces(int code, WPARAM wParam, LPARAM lParam)
{
    // The watch's own question is a message too.
    static thread_local bool asking = false;
    if (code == HC_ACTION && !asking) {
        asking = true;
        static bool watching = false;
        if (!watching)
            Set(L"Bruchtrainer.Watching");
        watching = true;
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        const auto face = reinterpret_cast<HGDIOBJ>(SendMessageW(message.hwnd, WM_GETFONT, 0, 0));
        if (face && GetObjectType(face) != OBJ_FONT)
            Set(L"Bruchtrainer.DeletedFaceHeld");
        asking = false;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
