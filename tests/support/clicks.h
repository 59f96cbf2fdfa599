// Clicks on the program's windows from another process, as window messages to the deepest
// child window under a point: injected mouse input reaches the program's windows only
// unreliably under Wine (the main window's own tests click with it).
#pragma once

#include <windows.h>

namespace wt {

// A left click at a point of a window's client area, posted as the press and the release,
// for a command that may open a modal dialog.
void ClickAt(HWND window, int x, int y);

// The same click sent, for a command that returns at once: it has been carried out when this
// returns. A posted click may still wait in the program's queue after Program::Settle, whose
// sent message is handled before the posted ones.
void ClickNowAt(HWND window, int x, int y);

}  // namespace wt
