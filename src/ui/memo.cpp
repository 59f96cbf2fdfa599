#include "ui/memo.h"

namespace ui {

Memo::Memo(WinControl& parent)
    : Edit(parent,
           WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL,
           WS_EX_CLIENTEDGE) {}

LRESULT Memo::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Outside a dialog box the EDIT control breaks the line on Enter's '\r' whatever its
  // ES_WANTRETURN says; Ctrl+Enter types '\n', which still does.
  if (message == WM_CHAR && wParam == '\r' && !wantReturns_) return 0;
  return Edit::OnMessage(message, wParam, lParam);
}

}  // namespace ui
