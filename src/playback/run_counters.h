// The counts of a run as the main window shows them: the number of groups the run plays, and
// the number of groups played so far. Starting a run writes both; run control advances the
// number played.
#pragma once

#include <string>

class RunCounters {
 public:
  virtual ~RunCounters() = default;

  // The run's total, as text.
  virtual void ShowTotal(const std::string& text) = 0;

  // The groups played so far, as text.
  virtual void ShowPlayed(const std::string& text) = 0;
};
