// The files of one drop (WM_DROPFILES): the drop's handle is released with DragFinish when
// this goes, on every path.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace ui {

class DroppedFiles {
 public:
  explicit DroppedFiles(HDROP drop) : drop_(drop) {}
  ~DroppedFiles() {
    if (drop_) DragFinish(drop_);
  }
  DroppedFiles(const DroppedFiles&) = delete;
  DroppedFiles& operator=(const DroppedFiles&) = delete;

  // The full paths, in the order the drop gives them (ANSI: a character outside the code page
  // comes as the system converts it).
  std::vector<std::string> Paths() const;

 private:
  HDROP drop_;
};

}  // namespace ui
