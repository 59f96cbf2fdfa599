// The editor window's repeat-times edit and focus, as a test sets and reads them. Focus moves
// go into a log shared with the other fakes of a test.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_controls.h"

class FakeEditorControls : public EditorControls {
 public:
  explicit FakeEditorControls(std::vector<std::string>& log) : log_(log) {}

  std::string RepeatTimesText() const override { return repeatTimes; }
  void SetRepeatTimesText(const std::string& text) override { repeatTimes = text; }
  void FocusGrid() override { log_.push_back("focus grid"); }
  void FocusRepeatTimes() override { log_.push_back("focus repeat times"); }

  std::string repeatTimes = "1";

 private:
  std::vector<std::string>& log_;
};
