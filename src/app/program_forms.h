// The program's group document, its file commands and its forms, created once in start-up's
// order on the application, each form hidden, and wired to each other: the one place that
// knows which form reaches which. Start-up and the Wine tests both make them here.
#pragma once

#include <memory>
#include <string>

#include "app/about_window.h"
#include "app/main_window.h"
#include "app/program_flows.h"
#include "editor/editor_window.h"
#include "editor/playback_window.h"
#include "editor/text_window.h"
#include "editor/var_window.h"
#include "editor/win32_key_file_commands.h"
#include "group/group_document.h"
#include "hotkeys/hotkey_window.h"
#include "playback/run_state.h"
#include "ui/application.h"
#include "ui/desktop.h"

// The group and its file commands, made before the forms and kept until they are destroyed;
// references to the forms, which the application owns and destroys; and the flows that join
// them, which must be kept until the forms are destroyed.
struct ProgramForms {
  std::unique_ptr<GroupDocument> Group;
  std::unique_ptr<KeyFileCommands> Files;
  TFmMain& FmMain;
  TFmKey& FmKey;
  TFmText& FmText;
  TFmVar& FmVar;
  TFmPlayback& FmPlayback;
  TFmAbout& FmAbout;
  TFmHotKey& FmHotKey;
  std::unique_ptr<ProgramFlows> Flows;
};

// Creates the forms in order; each one's creation handler runs as it is made. The first is
// the main window: the message loop shows it and closing it ends the program. runState and
// desktop must outlive the forms; exeDir is the program's folder with its trailing backslash.
ProgramForms CreateProgramForms(ui::Application& application, RunState& runState,
                                ui::Desktop& desktop, const std::string& exeDir);
