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

LRESULT CALLBACK tabStopProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_KEYDOWN:
            if (wParam != VK_TAB) break;
            {
                const bool back = GetKeyState(VK_SHIFT) < 0;
                HWND next = GetNextDlgTabItem(GetParent(control), control, back);
                if (next && next != control) {
                    SetFocus(next);
                    if (isEdit(next)) SendMessageA(next, EM_SETSEL, 0, -1);
                }
            }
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

}  // namespace quorvel::win32
