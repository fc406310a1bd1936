// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include "waiting.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

VARIANT Self()
{
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// A text an accessible object gave; the object's property getter is GET, called with a text to
// fill.
template <class Get>
std::wstring Text(Get get)
{
    BSTR text = nullptr;
    const HRESULT result = get(&text);
    std::wstring taken = SUCCEEDED(result) && text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return taken;
}

template <class Get>
LONG Number(Get get)
{
    VARIANT value{};
    const HRESULT result = get(&value);
    return SUCCEEDED(result) && value.vt == VT_I4 ? value.lVal : 0;
}

} // namespace

TAccessible::TAccessible(HWND window) : Handle(window)
{
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&Object));
}

TAccessible::TAccessible(TAccessible&& other) noexcept
    : Handle(other.Handle), Object(std::exchange(other.Object, nullptr))
{
}

TAccessible::~TAccessible()
{
    if (Object)
        Object->Release();
}

std::wstring TAccessible::Name() const
{
    return Object ? Text([this](BSTR* text) { return Object->get_accName(Self(), text); }) : std::wstring();
}

std::wstring TAccessible::Value() const
{
    return Object ? Text([this](BSTR* text) { return Object->get_accValue(Self(), text); }) : std::wstring();
}

std::wstring TAccessible::Description() const
{
    return Object ? Text([this](BSTR* text) { return Object->get_accDescription(Self(), text); }) : std::wstring();
}

LONG TAccessible::Role() const
{
    return Object ? Number([this](VARIANT* role) { return Object->get_accRole(Self(), role); }) : 0;
}

LONG TAccessible::State() const
{
    return Object ? Number([this](VARIANT* state) { return Object->get_accState(Self(), state); }) : 0;
}

RECT TAccessible::Location() const
{
    LONG left = 0, top = 0, width = 0, height = 0;
    if (Object)
        Object->accLocation(&left, &top, &width, &height, Self());
    return {left, top, left + width, top + height};
}

void TAccessible::DoDefaultAction() const
{
    ASSERT_TRUE(Object && SUCCEEDED(Object->accDoDefaultAction(Self()))) << "pressing " << testing::PrintToString(Name());
}

std::vector<TAccessible> Controls(HWND window)
{
    std::vector<HWND> children;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM found) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    std::vector<TAccessible> controls;
    for (HWND child : children)
        controls.emplace_back(child);
    return controls;
}

namespace {

TAccessible FindWith(HWND window, LONG role, std::wstring_view name)
{
    for (TAccessible& control : Controls(window)) {
        if ((role == 0 || control.Role() == role) && control.Name() == name)
            return std::move(control);
    }
    std::wstring seen;
    for (const TAccessible& control : Controls(window))
        seen += L" [" + std::to_wstring(control.Role()) + L" " + control.Name() + L"]";
    ADD_FAILURE() << "no control named " << testing::PrintToString(std::wstring(name)) << " with role " << role
                  << "; the window holds" << testing::PrintToString(seen);
    return TAccessible(nullptr);
}

} // namespace

TAccessible Find(HWND window, LONG role, std::wstring_view name)
{
    return FindWith(window, role, name);
}

TAccessible Named(HWND window, std::wstring_view name)
{
    return FindWith(window, 0, name);
}

HWND OpenMessageBox(HWND owner)
{
    std::pair<HWND, HWND> search{owner, nullptr};
    EnumWindows(
        [](HWND window, LPARAM found) {
            auto& [wantedOwner, box] = *reinterpret_cast<std::pair<HWND, HWND>*>(found);
            wchar_t windowClass[16] = L"";
            GetClassNameW(window, windowClass, 16);
            if (GetWindow(window, GW_OWNER) == wantedOwner && IsWindowVisible(window)
                && std::wstring_view(windowClass) == L"#32770") {
                box = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.second;
}

namespace {

std::vector<std::wstring> News;

void CALLBACK RegionChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    IAccessible* region = nullptr;
    VARIANT which{};
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &region, &which)))
        return;
    News.push_back(Text([&](BSTR* text) { return region->get_accName(which, text); }));
    region->Release();
}

} // namespace

TNewsListener::TNewsListener(DWORD process)
    : Hook(SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, &RegionChanged,
                           process, 0, WINEVENT_OUTOFCONTEXT))
{
    News.clear();
}

TNewsListener::~TNewsListener()
{
    UnhookWinEvent(Hook);
}

bool TNewsListener::Heard(std::wstring_view text)
{
    const bool heard = WaitUntil([text] {
        for (const std::wstring& news : News) {
            if (news.find(text) != std::wstring::npos)
                return true;
        }
        return false;
    });
    News.clear();
    return heard;
}
