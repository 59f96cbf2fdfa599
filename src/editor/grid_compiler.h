// The editor's OK: checks that the group has a keystroke and a repeat count, then starts the
// group's run (playback/group_compiler.h).
#pragma once

#include "editor/editor_focus.h"
#include "editor/keystroke_grid.h"
#include "platform/message_box_port.h"
#include "playback/run_counters.h"
#include "playback/run_state.h"

class GridCompiler {
 public:
  // Every reference must outlive the compiler.
  GridCompiler(const KeystrokeGrid& grid, EditorFocus& focus, MessageBoxPort& messages,
               RunState& state, RunCounters& counters)
      : grid_(grid), focus_(focus), messages_(messages), state_(state), counters_(counters) {}

  // True when the group was compiled and its run started: the editor then closes with mrOk.
  // False when a check refused the input: a message was shown, the focus moved to the field
  // at fault, and the table, the run state and the counters are as they were.
  bool Accept();

 private:
  bool InputAccepted();

  const KeystrokeGrid& grid_;
  EditorFocus& focus_;
  MessageBoxPort& messages_;
  RunState& state_;
  RunCounters& counters_;
};
