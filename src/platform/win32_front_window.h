// The process of the window in front on the real system.
#pragma once

#include <windows.h>

#include "platform/front_window.h"

class Win32FrontWindow : public FrontWindowPort {
 public:
  uint32_t FrontProcess() override;
  uint32_t OwnProcess() override { return GetCurrentProcessId(); }

 private:
  // The window last asked about and its process: the front seldom changes, and asking a window
  // of another process for its owner is a call into the window server under Wine.
  HWND window_ = nullptr;
  DWORD process_ = 0;
};
