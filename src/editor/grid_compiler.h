// Compiling: the editor's OK turns the keystroke grid into the step table, takes the repeat
// total from the repeat-times field, starts a new run and shows the new counts on the main
// window. The editor window forwards its OK button here; the main window's Open command
// comes here too, through the editor, after a file was loaded into the hidden editor.
#pragma once

#include "editor/editor_controls.h"
#include "editor/keystroke_grid.h"
#include "platform/message_box_port.h"
#include "playback/counter_display.h"
#include "playback/run_state.h"

// One element per grid column, element i from column i, the title column and the insertion
// column included. Text that does not read as a number gives 0; a modifier is pressed only
// when its cell is exactly "1".
TKeyInfos CompileGrid(const KeystrokeGrid& grid);

// Who called BtnOkClick: the OK button, which checks the grid and the repeat count first,
// or the main window's Open command, which passes no sender and compiles unchecked.
enum class OkSender { BtnOk, None };

class GridCompiler {
 public:
  // Every reference must outlive the compiler.
  GridCompiler(const KeystrokeGrid& grid, EditorControls& controls, MessageBoxPort& messages,
               RunState& state, CounterDisplay& counters)
      : grid_(grid), controls_(controls), messages_(messages), state_(state), counters_(counters) {}

  // True when the grid was compiled: the editor then closes with mrOk. False when a check of
  // the OK button refused the input: a message was shown, the focus moved to the field at
  // fault, and the table, the run state and the counters are as they were.
  bool BtnOkClick(OkSender sender);

 private:
  bool InputAccepted();

  const KeystrokeGrid& grid_;
  EditorControls& controls_;
  MessageBoxPort& messages_;
  RunState& state_;
  CounterDisplay& counters_;
};
