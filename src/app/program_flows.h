// The program's typical use across its windows: New Keystroke leads through the editor to the
// Set Hotkey dialog; Open Keystroke reads a keystroke file into the group document, compiles
// it as it is and leads to the same dialog; the About link shows the About box. A keystroke
// file handed to the program (its command line, a second start) or dropped on the main window
// takes Open's road from the reading on; one dropped on the editor is read into the group as
// the editor's Open reads it. Made once every form exists, it takes over the main window's
// three commands and the two windows' drops; the group, its file commands and the forms must
// outlive it. Whatever would replace a group changed since it was last opened or saved (Open,
// a drop, a handed file, the program's end) asks first whether to save it.
#pragma once

#include <string>
#include <vector>

#include "app/about_window.h"
#include "app/main_window.h"
#include "editor/editor_window.h"
#include "editor/win32_key_file_commands.h"
#include "group/group_document.h"
#include "hotkeys/hotkey_window.h"

class ProgramFlows {
 public:
  ProgramFlows(GroupDocument& group, KeyFileCommands& files, TFmMain& main, TFmKey& editor,
               TFmHotKey& hotKeys, TFmAbout& about);
  ProgramFlows(const ProgramFlows&) = delete;
  ProgramFlows& operator=(const ProgramFlows&) = delete;

  // New Keystroke, Open Keystroke (with its file dialog) and the About link.
  void NewGroup();
  void OpenGroup();
  void ShowAbout();

  // Open's road for the keystroke file at path, without the file dialog. A file that cannot
  // be opened or read throws its error text, which names the path and the reason.
  void OpenKeyFile(const std::string& path);
  // A file handed from outside (TFmMain::HandFile): the program comes to the front and opens
  // it. While a dialog of the program is modal, that dialog comes to the front instead and a
  // file is not opened: a short message says so. An empty path only brings to the front.
  void FileHanded(const std::string& path);
  // Dropped on the main window, or on the editor: the first file is used.
  void FmMainDropFiles(const std::vector<std::string>& paths);
  void FmKeyDropFiles(const std::vector<std::string>& paths);

  // The text of the message that a handed file was not opened because of a modal dialog.
  static std::string BusyText(const std::string& path);

 private:
  // After a file was read into the group: when it was a keystroke file, compile it and offer
  // the hotkeys; in every case the main window is top-most again.
  void CompileLoadedFile();
  // The owner of the main window's dialogs: the main window while it is shown.
  HWND MainOwner() const;

  GroupDocument& group_;
  KeyFileCommands& files_;
  TFmMain& main_;
  TFmKey& editor_;
  TFmHotKey& hotKeys_;
  TFmAbout& about_;
};
