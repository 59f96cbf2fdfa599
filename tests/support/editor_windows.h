// The keystroke editor of one test with its Set Text, Set Variable and Playback dialogs, made in
// this process as start-up makes them, hidden, and a counter display that keeps what compiling
// wrote on it. Every form of the test application is destroyed at the end.
#pragma once

#include <string>

#include "desktop_record.h"
#include "editor/editor_window.h"
#include "editor/playback_window.h"
#include "editor/text_window.h"
#include "editor/var_window.h"
#include "editor/win32_key_file_commands.h"
#include "group/group_document.h"
#include "playback/run_counters.h"
#include "playback/run_state.h"

namespace wt {

class CounterRecord : public RunCounters {
 public:
  void ShowTotal(const std::string& text) override { total = text; }
  void ShowPlayed(const std::string& text) override { current = text; }

  // "-" until compiling writes a count.
  std::string total = "-";
  std::string current = "-";
};

class EditorWindows {
 public:
  explicit EditorWindows(RunState& state);
  ~EditorWindows();
  EditorWindows(const EditorWindows&) = delete;
  EditorWindows& operator=(const EditorWindows&) = delete;

  CounterRecord Counters;
  // The group that the editor shows, and its file commands.
  GroupDocument Group;
  KeyFileCommands Files;
  // What the windows asked of the desktop (the refusals' beeps).
  DesktopRecord Desktop;
  TFmText& FmText;
  TFmVar& FmVar;
  TFmPlayback& FmPlayback;
  TFmKey& FmKey;
};

}  // namespace wt
