// The editor's Open and Save: the two file dialogs, which start in the program's folder and
// offer keystroke files, and the keystroke file read into or written from the grid model and
// the repeat-times field. It also knows whether the last read found a keystroke file, which
// the main window's Open asks after using the editor's Open.
#pragma once

#include <windows.h>

#include <string>

#include "editor/editor_controls.h"
#include "editor/keystroke_grid.h"
#include "keyfile/win32_key_file_store.h"
#include "ui/file_dialog.h"

class KeyFileCommands {
 public:
  // exeDir is the program's folder with its trailing backslash. The references must outlive
  // the commands.
  KeyFileCommands(KeystrokeGrid& grid, EditorControls& controls, std::string exeDir);

  // Asks over owner for a file to open; true when one was chosen, which OpenDlg.FileName()
  // then names. Until a file is loaded, no keystroke file counts as found.
  bool ChooseOpen(HWND owner);
  // Reads the keystroke file at path into the grid and the repeat-times field. A file of
  // another kind is left unread. A file that cannot be opened or read throws its error text;
  // what a failed read applied before the error stays applied.
  void Load(const std::string& path);
  // Asks over owner for a file and writes the group to it; a file that cannot be created or
  // written throws its error text. A cancelled dialog writes nothing.
  void Save(HWND owner);

  // Whether the last Load found a keystroke file: true once the file's signature has matched,
  // so also for a file that then failed to read; false after ChooseOpen.
  bool KeyFileLoaded() const { return keyFileLoaded_; }

  ui::FileDialog OpenDlg;
  ui::FileDialog SaveDlg;

 private:
  KeystrokeGrid& grid_;
  EditorControls& controls_;
  const std::string exeDir_;
  Win32KeyFileStore store_;
  bool keyFileLoaded_ = false;
};
