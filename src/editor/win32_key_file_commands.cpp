#include "editor/win32_key_file_commands.h"

#include <utility>

#include "keyfile/group_key_file.h"
#include "keyfile/key_file.h"
#include "base/dpi_scale.h"

namespace {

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
  keyFileLoaded_ = false;
  OpenDlg.SetInitialDir(exeDir_);
  return OpenDlg.Execute(owner);
}

void KeyFileCommands::Load(const std::string& path) {
  keyFileLoaded_ = false;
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
  target.OnSignatureMatched = [this] { keyFileLoaded_ = true; };
  // Files hold the font as at 96 DPI, as the grid does, whatever the screen.
  store_.Load(path, [&](ByteSource& in) { ReadKeyFile(in, target, kDesignDpi, ansi_); });
}

void KeyFileCommands::Save(HWND owner) {
  SaveDlg.SetInitialDir(exeDir_);
  if (!SaveDlg.Execute(owner)) return;
  const GroupKeyFile source(group_);
  store_.Save(SaveDlg.FileName(),
              [&](ByteSink& out) { WriteKeyFile(out, source, kDesignDpi, ansi_); });
  group_.MarkSaved();
}
