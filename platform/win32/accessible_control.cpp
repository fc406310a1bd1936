// SPDX-FileCopyrightText: 2026 The Bruchtrainer developers
// SPDX-License-Identifier: MIT
#include "accessible_control.h"

#include "utf16.h"

#include <oleacc.h>

#include <string>
#include <utility>

namespace {

bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT Text(const std::wstring& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    if (text.empty()) {
        *out = nullptr;
        return S_FALSE;
    }
    *out = SysAllocString(text.c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

// A control's accessible object over Windows' standard one, which answers all the rest. It reads
// the control afresh at every question, and answers none once the control is gone.
class TAccessibleControl final : public IAccessible, public IOleWindow {
public:
    TAccessibleControl(HWND window, IAccessible* standard) : Window(window), Standard(standard) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID requested, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (requested == __uuidof(IUnknown) || requested == __uuidof(IDispatch) || requested == __uuidof(IAccessible))
            *object = static_cast<IAccessible*>(this);
        else if (requested == __uuidof(IOleWindow))
            *object = static_cast<IOleWindow*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&References)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&References);
        if (left == 0) {
            Standard->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch: none, as with Windows' own objects
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return Standard->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return Standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID requested, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override
    {
        return Standard->GetIDsOfNames(requested, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID requested, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* error, UINT* argument) override
    {
        return Standard->Invoke(id, requested, locale, flags, parameters, result, error, argument);
    }

    // IAccessible: what the form says of the control
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        const TControlWindow* control = Control();
        if (!control)
            return CO_E_OBJNOTCONNECTED;
        if (IsSelf(child) && *control->Description->AccessibleName)
            return Text(Utf16(control->Description->AccessibleName), name);
        return Standard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        const TControlWindow* control = Control();
        if (!control)
            return CO_E_OBJNOTCONNECTED;
        if (IsSelf(child))
            return Text(control->AccessibleDescription, description);
        return Standard->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        const TControlWindow* control = Control();
        if (!control)
            return CO_E_OBJNOTCONNECTED;
        if (!IsSelf(child) || !role)
            return Standard->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = ClassOf(control->Description->Kind).Role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        const TControlWindow* control = Control();
        if (!control)
            return CO_E_OBJNOTCONNECTED;
        if (IsSelf(child) && control->Description->Kind == TControlKind::Button)
            return Text(L"Drücken", action);
        return Standard->get_accDefaultAction(child, action);
    }
    // Pressing a button is posted, as a click comes: the screen reader's call returns before the
    // button's handler runs, which may wait for a message box.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        const TControlWindow* control = Control();
        if (!control)
            return CO_E_OBJNOTCONNECTED;
        if (!IsSelf(child) || control->Description->Kind != TControlKind::Button)
            return Standard->accDoDefaultAction(child);
        if (!IsWindowEnabled(Window) || !IsWindowVisible(Window))
            return E_FAIL;
        return PostMessageW(Window, BM_CLICK, 0, 0) ? S_OK : E_FAIL;
    }

    // IAccessible: the rest as Windows' standard object has it
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return Standard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return Standard->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return Standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return Standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return Standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return Standard->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return Standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return Standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return Standard->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return Standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return Standard->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return Standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return Standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override
    {
        return Standard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return Standard->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return Standard->put_accValue(child, value);
    }

    // IOleWindow: the control's window, which screen readers ask an object for
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        if (!window)
            return E_POINTER;
        *window = Window;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

private:
    const TControlWindow* Control() const { return TFormWindow::ControlOf(Window); }

    LONG References = 1;
    HWND Window;
    IAccessible* Standard;
};

} // namespace

namespace {

// The politeness of the main window's live region, which screen readers of UI Automation ask of
// it before they speak its news, set as Windows has its own controls' properties set (Dynamic
// Annotation).
void AnnotateLiveRegion()
{
    constexpr CLSID AccPropServices{0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
    constexpr IID Services{0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
    constexpr GUID LiveSetting{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
    constexpr LONG Polite = 1;
    const TFormWindow* main = TFormWindow::Main();
    IAccPropServices* services = nullptr;
    if (!main || FAILED(CoCreateInstance(AccPropServices, nullptr, CLSCTX_INPROC_SERVER, Services,
                                         reinterpret_cast<void**>(&services))))
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = Polite;
    services->SetHwndProp(main->NewsRegion(), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSetting, polite);
    services->Release();
}

// Wine's COM takes an interface off its RPC server when the last object that offers it to another
// process goes, and there waits for the calls on it to end: one answered a moment before can leave
// the program waiting for ever. The first object asked for stays offered, table-strong, for the
// interfaces a screen reader calls, so they stay served while the program runs, as on Windows.
void KeepInterfacesServed(IAccessible* object)
{
    for (const IID& served : {__uuidof(IAccessible), __uuidof(IOleWindow)}) {
        IStream* stream = nullptr;
        if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)))
            return;
        CoMarshalInterface(stream, served, object, MSHCTX_LOCAL, nullptr, MSHLFLAGS_TABLESTRONG);
        stream->Release();
    }
}

} // namespace

LRESULT AnswerObjectRequest(TControlWindow& control, WPARAM flags, LPARAM object)
{
    // COM on the window's thread, and the live region's politeness, once a screen reader first
    // asks for an object: a program nobody reads aloud starts without them.
    [[maybe_unused]] static const bool ready = [] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        AnnotateLiveRegion();
        return true;
    }();
    if (static_cast<LONG>(object) != OBJID_CLIENT)
        return 0;
    if (!control.Accessible) {
        IAccessible* standard = nullptr;
        if (FAILED(CreateStdAccessibleObject(control.Handle, OBJID_CLIENT, __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&standard))))
            return 0;
        control.Accessible = new TAccessibleControl(control.Handle, standard);
        static bool served = false;
        if (!std::exchange(served, true))
            KeepInterfacesServed(control.Accessible);
    }
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), flags, control.Accessible);
    return answer > 0 ? answer : 0;
}

void ReleaseAccessibleObject(TControlWindow& control)
{
    if (!control.Accessible)
        return;
    CoDisconnectObject(control.Accessible, 0);
    control.Accessible->Release();
    control.Accessible = nullptr;
}
