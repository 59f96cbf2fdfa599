#include "editor/win32_key_file_commands.h"

#include <utility>

#include "editor/grid_key_file.h"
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

KeyFileCommands::KeyFileCommands(KeystrokeGrid& grid, EditorControls& controls, std::string exeDir)
    : OpenDlg(ui::FileDialog::Kind::kOpen, kOpenOptions),
      SaveDlg(ui::FileDialog::Kind::kSave, kSaveOptions),
      grid_(grid),
      controls_(controls),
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
  GridKeyFile target(grid_, controls_);
  target.OnSignatureMatched = [this] { keyFileLoaded_ = true; };
  // Files hold the font as at 96 DPI, as the grid does, whatever the screen.
  store_.Load(path, [&](ByteSource& in) { ReadKeyFile(in, target, kDesignDpi); });
}

void KeyFileCommands::Save(HWND owner) {
  SaveDlg.SetInitialDir(exeDir_);
  if (!SaveDlg.Execute(owner)) return;
  const GridKeyFile source(grid_, controls_);
  store_.Save(SaveDlg.FileName(), [&](ByteSink& out) { WriteKeyFile(out, source, kDesignDpi); });
}
