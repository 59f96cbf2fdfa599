// A desktop that records what the windows ask of it instead of beeping or opening anything.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/desktop.h"

namespace wt {

class DesktopRecord : public ui::Desktop {
 public:
  void Beep() override { ++beeps; }
  void ShellOpen(const std::string& file, int showCommand) override {
    opened.emplace_back(file, showCommand);
  }

  int beeps = 0;
  // Each file or address with its show command, in order.
  std::vector<std::pair<std::string, int>> opened;
};

}  // namespace wt
