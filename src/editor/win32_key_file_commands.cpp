/*
 * Runs the group's file dialogs and moves the group to and from its file, keeping fileName_,
 * keyFileLoaded_ and the document's saved mark in step. Opening takes two calls, ChooseOpen for
 * the path and then Load; MayReplaceGroup is the question to ask before them, and its Yes goes
 * through Save.
 */
#include "editor/win32_key_file_commands.h"

#include <utility>

#include "keyfile/group_key_file.h"
#include "keyfile/key_file.h"
#include "platform/win32_text.h"
#include "ui/application.h"
#include "base/dpi_scale.h"

namespace {

constexpr char kSaveChangesText[] =
    "The keystroke group has changed since it was last opened or saved.\n\nSave changes?";
constexpr char kFileDescription[] = "Strokewright File [*.swq]";
constexpr char kFilePattern[] = "*.swq";
constexpr char kFileExtension[] = "swq";
constexpr DWORD kOpenOptions =
    OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ENABLESIZING;
constexpr DWORD kSaveOptions = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLESIZING;

void SetKeyFileDialog(ui::FileDialog& dialog) {
  dialog.SetFilter(kFileDescription, kFilePattern);
  dialog.SetDefaultExt(kFileExtension);
}

}  // namespace

KeyFileCommands::KeyFileCommands(GroupDocument& group, std::string exeDir)
    : OpenDlg(ui::FileDialog::Kind::kOpen, kOpenOptions),
      SaveDlg(ui::FileDialog::Kind::kSave, kSaveOptions),
      group_(group),
      exeDir_(std::move(exeDir)) {
  SetKeyFileDialog(OpenDlg);
  SetKeyFileDialog(SaveDlg);
}

bool KeyFileCommands::ChooseOpen(HWND owner) {
  // Cleared before the dialog shows, so a cancelled one leaves it false too.
  keyFileLoaded_ = false;
  OpenDlg.SetInitialDir(exeDir_);
  return OpenDlg.Execute(owner);
}

void KeyFileCommands::Load(const std::string& path) {
  keyFileLoaded_ = false;
  // The destructor does the closing work on a normal return and on an exception alike. OnGroupRead
  // must not throw, as an exception that leaves a destructor ends the program.
  struct Shown {
    KeyFileCommands& files;
    ~Shown() {
      // A read past the signature made the group this file's, also when it then failed: its
      // history starts here, and no undo reaches back into the group before it.
      if (files.keyFileLoaded_) {
        files.group_.ClearHistory();
        files.group_.MarkSaved();
      }
      if (files.OnGroupRead) files.OnGroupRead();
    }
  } shown{*this};
  GroupKeyFile target(group_);
  // Called during the read, so a file that fails later has already given its name, while one of
  // another kind leaves fileName_ as it was.
  target.OnSignatureMatched = [this, &path] {
    keyFileLoaded_ = true;
    fileName_ = path;
  };
  // Files hold the font as at 96 DPI, as the grid does, whatever the screen.
  store_.Load(path, [&](ByteSource& in) { ReadKeyFile(in, target, kDesignDpi, ansi_); });
}

bool KeyFileCommands::Save(HWND owner) {
  SaveDlg.SetInitialDir(exeDir_);
  if (!SaveDlg.Execute(owner)) return false;
  const GroupKeyFile source(group_);
  store_.Save(SaveDlg.FileName(),
              [&](ByteSink& out) { WriteKeyFile(out, source, kDesignDpi, ansi_); });
  // A write that throws does not get here: the old name and saved mark stay.
  fileName_ = SaveDlg.FileName();
  group_.MarkSaved();
  return true;
}

bool KeyFileCommands::MayReplaceGroup(HWND owner) {
  if (!group_.Modified()) return true;
  ui::Application& application = ui::Application::Instance();
  UINT flags = MB_YESNOCANCEL | MB_ICONQUESTION;
  // An ordinary message box could open behind a topmost window.
  if (application.TopMostShown()) flags |= MB_TOPMOST;
  const int answer =
      MessageBoxW(owner, Wide(kSaveChangesText).c_str(), Wide(application.Title()).c_str(), flags);
  if (answer == IDYES) return Save(owner);
  // Cancel, and a box that could not be shown, both keep the group.
  return answer == IDNO;
}
