// Saves a device context's state (clip region, objects, origins, colours) and restores it on
// destruction, so that drawing inside the scope leaves nothing behind.
#pragma once

#include <windows.h>

namespace ui {

class SavedDc {
 public:
  explicit SavedDc(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~SavedDc() {
    if (saved_) RestoreDC(dc_, saved_);
  }
  SavedDc(const SavedDc&) = delete;
  SavedDc& operator=(const SavedDc&) = delete;

 private:
  HDC dc_;
  int saved_;
};

}  // namespace ui
