#include "ui/win32/named_controls.h"

#include "platform/win32/system/wide_text.h"
#include "ui/accessible_names.h"

#include <commctrl.h>
#include <oleacc.h>

#include <atomic>
#include <memory>
#include <string>

namespace qx::ui {
namespace {

using res::ControlKind;

constexpr UINT_PTR kSubclassId = 0x5158; // "QX"

struct ControlTexts {
    std::wstring name;        // empty: the system's own
    std::wstring description; // empty: the system's own
};

bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT Give(const std::wstring& text, BSTR* out)
{
    if (out == nullptr) return E_INVALIDARG;
    *out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The system's accessible object of a control with our name or description
// in place of its own; everything else is the system's answer.
class NamedAccessible final : public IAccessible {
public:
    NamedAccessible(IAccessible* system, ControlTexts texts) : m_system(system), m_texts(std::move(texts)) {}
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown. Interfaces other than these (IEnumVARIANT, IOleWindow) are
    // the system object's own.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override
    {
        if (out == nullptr) return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return m_system->QueryInterface(id, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return m_system->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return m_system->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return m_system->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* wrong) override
    {
        return m_system->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (IsSelf(child) && !m_texts.name.empty()) return Give(m_texts.name, name);
        return m_system->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (IsSelf(child) && !m_texts.description.empty()) return Give(m_texts.description, description);
        return m_system->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return m_system->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return m_system->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        return m_system->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return m_system->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return m_system->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return m_system->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return m_system->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return m_system->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return m_system->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return m_system->get_accFocus(focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        return m_system->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return m_system->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return m_system->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return m_system->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return m_system->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        return m_system->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return m_system->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return m_system->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_system->put_accValue(child, value);
    }

private:
    ~NamedAccessible() { m_system->Release(); }

    IAccessible* m_system;
    ControlTexts m_texts;
    std::atomic<ULONG> m_references{1};
};

LRESULT ClientObject(HWND control, WPARAM flags, const ControlTexts& texts)
{
    IAccessible* system = nullptr;
    if (FAILED(::CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&system))))
        return 0;
    // COM counts its references from here: the object deletes itself on its last Release.
    auto* named = new NamedAccessible(system, texts);
    const LRESULT result = ::LresultFromObject(__uuidof(IAccessible), flags, named);
    named->Release();
    return result > 0 ? result : 0;
}

LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* texts = reinterpret_cast<ControlTexts*>(data);
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (const LRESULT object = ClientObject(control, wParam, *texts); object != 0) return object;
    }
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(control, ControlProc, kSubclassId);
        const std::unique_ptr<ControlTexts> owned(texts);
    }
    return ::DefSubclassProc(control, message, wParam, lParam);
}

// Windows names an edit or a list by the static text before it in the
// template; every other control it says by its own text. A progress bar is
// named here: Windows need not look for its label (Wine does not).
bool WindowsSaysIt(ControlKind kind, const AccessibleText& text)
{
    if (kind == ControlKind::Edit || kind == ControlKind::ListBox) return true;
    return text.name.empty() && text.description.empty();
}

} // namespace

void NameControls(HWND dialog, const res::DialogTemplate& dialogTemplate, const std::vector<AccessibleText>& texts)
{
    for (std::size_t i = 0; i < texts.size() && i < dialogTemplate.controls.size(); ++i) {
        const res::ControlTemplate& control = dialogTemplate.controls[i];
        if (control.id == res::kNoId || WindowsSaysIt(control.kind, texts[i])) continue;
        HWND item = ::GetDlgItem(dialog, control.id);
        if (item == nullptr) continue;
        auto owned = std::make_unique<ControlTexts>(
            ControlTexts{platform::WideFromUtf8(texts[i].name), platform::WideFromUtf8(texts[i].description)});
        if (::SetWindowSubclass(item, ControlProc, kSubclassId, reinterpret_cast<DWORD_PTR>(owned.get())))
            owned.release(); // freed by the control's WM_NCDESTROY
    }
}

} // namespace qx::ui
