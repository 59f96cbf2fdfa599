// The main window's two counters: StcTextTotal, the number of groups a run plays, and
// StcTextCurnt, the number of groups played so far. Compiling writes both; run control
// advances the current one.
#pragma once

#include <string>

class CounterDisplay {
 public:
  virtual ~CounterDisplay() = default;

  // The caption of StcTextTotal.
  virtual void SetTotalText(const std::string& text) = 0;

  // The caption of StcTextCurnt.
  virtual void SetCurrentText(const std::string& text) = 0;
};
