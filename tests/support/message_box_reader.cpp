/*
 * Waits on a worker thread for this process's next message box, notes what it shows, then closes
 * it. Box() joins that thread before returning, so the unlocked results are read after their last
 * write.
 */
#include "message_box_reader.h"

namespace wt {

namespace {

BOOL CALLBACK FindIcon(HWND child, LPARAM data) {
  if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) return TRUE;
  *reinterpret_cast<HICON*>(data) = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
  // Ends the enumeration at the first icon.
  return FALSE;
}

}  // namespace

MessageBoxReader::MessageBoxReader(HWND watched, std::chrono::milliseconds timeout, int button)
    : thread_([this, watched, timeout, button] {
        box_ = WaitForMessageBox(GetCurrentProcessId(), timeout);
        if (box_.hwnd) {
          owner_ = GetWindow(box_.hwnd, GW_OWNER);
          EnumChildWindows(box_.hwnd, FindIcon, reinterpret_cast<LPARAM>(&icon_));
          // Noted before the close, while the box is still open.
          watchedVisible_ = watched && IsWindowVisible(watched);
          CloseMessageBox(box_.hwnd, button);
          WaitFor([&] { return !IsWindow(box_.hwnd); });
        }
        finished_ = true;
      }) {}

MessageBoxReader::~MessageBoxReader() {
  if (thread_.joinable()) thread_.join();
}

const MessageBoxInfo& MessageBoxReader::Box() {
  if (thread_.joinable()) thread_.join();
  return box_;
}

}  // namespace wt
