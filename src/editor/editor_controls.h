// The editor window's controls that its logic reads, writes and focuses besides the grid
// model: the repeat-times edit LabeledEditReTimes, and the keyboard focus.
#pragma once

#include <string>

class EditorControls {
 public:
  virtual ~EditorControls() = default;

  // The text of LabeledEditReTimes, as the user left it.
  virtual std::string RepeatTimesText() const = 0;
  virtual void SetRepeatTimesText(const std::string& text) = 0;

  // Gives the keyboard focus to the grid sg, or to LabeledEditReTimes.
  virtual void FocusGrid() = 0;
  virtual void FocusRepeatTimes() = 0;
};
