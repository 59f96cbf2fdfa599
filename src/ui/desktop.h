// What the windows ask of the desktop besides their own drawing: the beep of a refused input,
// and a file or address opened with the shell's default action. Start-up gives the windows the
// system's desktop; the tests give them one that records what was asked.
#pragma once

#include <windows.h>

#include <string>

#include "ui/system_function.h"

namespace ui {

class Desktop {
 public:
  virtual ~Desktop() = default;

  // The system's default beep (MessageBeep(0)).
  virtual void Beep() = 0;
  // Opens a file or address with the shell's default action and a show command
  // (ShellExecuteW); the result is not examined.
  virtual void ShellOpen(const std::string& file, int showCommand) = 0;
};

class SystemDesktop : public Desktop {
 public:
  void Beep() override { MessageBeep(0); }
  void ShellOpen(const std::string& file, int showCommand) override {
    ui::ShellOpen(file, showCommand);
  }
};

}  // namespace ui
