#include "tab_keys.h"

#include <commctrl.h>

namespace quorvel::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

bool isEdit(HWND control) {
    char className[16] = {};
    GetClassNameA(control, className, sizeof className);
    return lstrcmpiA(className, "EDIT") == 0;
}

// The focus to the tab stop of `form` after `from` (before it with Shift), or to the first
// (last) one when `from` is null.
void focusNextTabStop(HWND form, HWND from) {
    const bool back = GetKeyState(VK_SHIFT) < 0;
    HWND next = nullptr;
    if (from) {
        next = GetNextDlgTabItem(form, from, back);
    } else {
        // The last stop is the one before the first: searched backwards from no control,
        // wine's GetNextDlgTabItem does not come back with it.
        next = GetNextDlgTabItem(form, nullptr, FALSE);
        if (next && back) next = GetNextDlgTabItem(form, next, TRUE);
    }
    if (!next || next == from) return;
    SetFocus(next);
    if (isEdit(next)) SendMessageA(next, EM_SETSEL, 0, -1);
}

LRESULT CALLBACK tabStopProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_KEYDOWN:
            if (wParam != VK_TAB) break;
            focusNextTabStop(GetParent(control), control);
            return 0;
        case WM_CHAR:
            if (wParam == '\t') return 0;  // handled on its key press; an edit box would beep
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(control, &tabStopProcedure, kSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void moveFocusOnTab(HWND control) {
    SetWindowSubclass(control, &tabStopProcedure, kSubclassId, 0);
}

void focusFirstTabStop(HWND form) { focusNextTabStop(form, nullptr); }

}  // namespace quorvel::win32
