#pragma once

// Driving a modal loop from inside: steps run one per tick of a timer of
// the calling thread while `runModal` waits in a dialog's own loop (as a
// tester would act on it); a step that returns false is tried again at the
// next tick. A step that never happens ends the program, so a hung dialog
// fails the test instead of holding it.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace qx::wine_test {

using Step = std::function<bool()>;

namespace detail {

struct Script {
    std::vector<Step> steps;
    std::size_t next = 0;
    int idleTicks = 0;
};

inline Script*& CurrentScript()
{
    static Script* script = nullptr;
    return script;
}

inline constexpr UINT kTickMs = 50;
inline constexpr int kMaxIdleTicks = 1200;

inline void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    Script* script = CurrentScript();
    if (script == nullptr || script->next >= script->steps.size()) return;
    if (script->steps[script->next]()) {
        ++script->next;
        script->idleTicks = 0;
    } else if (++script->idleTicks > kMaxIdleTicks) {
        std::printf("FAILED: step %zu never happened\n", script->next);
        std::exit(1);
    }
}

} // namespace detail

// Runs `runModal` with `steps` driving it; true when every step ran.
inline bool RunScripted(const std::function<void()>& runModal, std::vector<Step> steps)
{
    detail::Script script{std::move(steps)};
    detail::CurrentScript() = &script;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, detail::kTickMs, detail::Tick);
    runModal();
    ::KillTimer(nullptr, timer);
    detail::CurrentScript() = nullptr;
    return script.next == script.steps.size();
}

namespace detail {

struct WindowSearch {
    HWND owner;
    HWND found;
};

inline BOOL CALLBACK FindOwnedDialog(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    if (::GetWindow(window, GW_OWNER) != search->owner || !::IsWindowVisible(window) ||
        ::lstrcmpW(name, L"#32770") != 0) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

} // namespace detail

// The visible system dialog (message box, file dialog) of this thread owned
// by `owner` (null: one without owner), when one is shown.
inline HWND OwnedDialog(HWND owner)
{
    detail::WindowSearch search{owner, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), detail::FindOwnedDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace qx::wine_test
