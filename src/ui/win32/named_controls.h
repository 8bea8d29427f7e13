#pragma once

// What a screen reader says for a dialog's controls on Windows. Windows
// names an edit, a list or a combo by the static text before it in the
// template, and says a button's own text; a control whose text is not a name
// ("..."), a progress bar, and a radio button whose question a screen
// reader cannot find by itself (its group box) answer WM_GETOBJECT with the
// system's own accessible object, with the name or description of the
// dialog layer's rule (ui/accessible_names.h). The thread must have entered a COM
// apartment, through which the object is handed over.

#include "resources/dialog_template.h"
#include "ui/accessible_names.h"

#include <windows.h>

#include <objbase.h>

#include <vector>

namespace qx::ui {

// The thread's COM apartment, entered for as long as this lives: the
// accessible objects reach screen readers through it.
class ComApartment {
public:
    ComApartment() : m_entered(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (m_entered) ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_entered;
};

// Gives the controls of `dialog`, made from `dialogTemplate`, the names and
// descriptions Windows would not find by itself; `texts` are the template's
// (AccessibleTexts).
void NameControls(HWND dialog, const res::DialogTemplate& dialogTemplate, const std::vector<AccessibleText>& texts);

} // namespace qx::ui
