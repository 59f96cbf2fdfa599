// Where the editor's checks send the user: the steps, or the repeat-times field.
#pragma once

class EditorFocus {
 public:
  virtual ~EditorFocus() = default;

  // Gives the keyboard focus to the steps' grid, or to the repeat-times field.
  virtual void FocusSteps() = 0;
  virtual void FocusRepeatTimes() = 0;
};
