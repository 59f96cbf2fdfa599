// The editor's focus as a test reads it: focus moves go into a log shared with the other
// fakes of a test.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_focus.h"

class FakeEditorFocus : public EditorFocus {
 public:
  explicit FakeEditorFocus(std::vector<std::string>& log) : log_(log) {}

  void FocusSteps() override { log_.push_back("focus grid"); }
  void FocusRepeatTimes() override { log_.push_back("focus repeat times"); }

 private:
  std::vector<std::string>& log_;
};
