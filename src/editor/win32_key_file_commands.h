// Open and Save of the group: the two file dialogs, which start in the program's folder and
// offer keystroke files, and the keystroke file read into or written from the group
// document. It also knows whether the last read found a keystroke file. The application
// makes one for its document; the main window's Open and the editor's Open and Save share it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "group/group_document.h"
#include "keyfile/win32_key_file_store.h"
#include "platform/win32_ansi_code_page.h"
#include "ui/file_dialog.h"

class KeyFileCommands {
 public:
  // exeDir is the program's folder with its trailing backslash. The group must outlive the
  // commands.
  KeyFileCommands(GroupDocument& group, std::string exeDir);

  // Asks over owner for a file to open; true when one was chosen, which OpenDlg.FileName()
  // then names. Until a file is loaded, no keystroke file counts as found.
  bool ChooseOpen(HWND owner);
  // Reads the keystroke file at path into the group and then, also when it throws, tells
  // OnGroupRead. A file of
  // another kind is left unread. A file that cannot be opened or read throws its error text;
  // what a failed read applied before the error stays applied. A read that got past the
  // signature, failed or not, starts the group's undo history anew, as saved.
  void Load(const std::string& path);
  // Asks over owner for a file and writes the group to it, which then counts as saved; a file
  // that cannot be created or written throws its error text. A cancelled dialog writes nothing.
  // True when a file was written.
  bool Save(HWND owner);

  // Before something replaces a group changed since it was last opened or saved: asks over
  // owner whether to save it first. Yes saves as Save does; true when the group may go (it
  // was saved, the user said No, or it had not changed), false to keep everything as it is
  // (Cancel, or a Save dialog cancelled).
  bool MayReplaceGroup(HWND owner);

  // Whether the last Load found a keystroke file: true once the file's signature has matched,
  // so also for a file that then failed to read; false after ChooseOpen.
  bool KeyFileLoaded() const { return keyFileLoaded_; }

  // The keystroke file last read or written, empty until one was.
  const std::string& FileName() const { return fileName_; }

  // The group's view, to show what was read.
  std::function<void()> OnGroupRead;

  ui::FileDialog OpenDlg;
  ui::FileDialog SaveDlg;

 private:
  GroupDocument& group_;
  const std::string exeDir_;
  std::string fileName_;
  Win32KeyFileStore store_;
  // The code page of the text that older copies read in the file.
  Win32AnsiCodePage ansi_;
  bool keyFileLoaded_ = false;
};
