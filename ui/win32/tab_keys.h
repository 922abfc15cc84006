#pragma once
// Tab and Shift+Tab between the window's tab stops. The window is no dialog and its message
// loops (the program's own and the runner's pump during a batch) do not go through the dialog
// manager, so each tab stop moves the focus itself, the way the dialog manager would.
#include <windows.h>

namespace quorvel::win32 {

// From now on, Tab in `control` moves the focus to the next tab stop of its parent window,
// Shift+Tab to the one before, skipping hidden and disabled ones and going round at the end.
// A text box reached this way has all its text selected.
void moveFocusOnTab(HWND control);

// Tab or Shift+Tab pressed while `form` itself has the focus (at start, or after a control
// gave it up): the first tab stop, or the last, takes it.
void focusFirstTabStop(HWND form);

}  // namespace quorvel::win32
