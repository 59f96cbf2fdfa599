// Reads and closes the next message box of this process from a thread of its own, while the
// test's thread sits in the box's loop (inside the handler that showed it).
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "wine_support.h"

namespace wt {

class MessageBoxReader {
 public:
  // watched: a window whose visibility is noted while the box is open (the dialog that
  // should stay open behind it), or null. The box is closed with its button of the id
  // button (IDOK, IDCANCEL, IDYES...).
  explicit MessageBoxReader(HWND watched = nullptr,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10),
                            int button = IDOK);
  ~MessageBoxReader();
  MessageBoxReader(const MessageBoxReader&) = delete;
  MessageBoxReader& operator=(const MessageBoxReader&) = delete;

  // True once a box was read and closed, or none came in time. The test's thread must run
  // its messages until then (wt::WaitFor does) when the box comes from one of its handlers.
  bool Finished() const { return finished_; }
  // Waits for the thread; hwnd of the box is null when none came.
  const MessageBoxInfo& Box();
  HWND Owner() { return Box(), owner_; }
  // The icon the box shows, null for none.
  HICON Icon() { return Box(), icon_; }
  bool WatchedWasVisible() { return Box(), watchedVisible_; }

 private:
  MessageBoxInfo box_;
  HWND owner_ = nullptr;
  HICON icon_ = nullptr;
  bool watchedVisible_ = false;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace wt
