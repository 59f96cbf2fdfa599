#include "ui/file_dialog.h"

#include <vector>

#include "ui/system_function.h"

namespace ui {

namespace {

// Room for any path that the ANSI file functions can open.
constexpr DWORD kPathRoom = 1024;

}  // namespace

void FileDialog::SetFilter(const std::string& description, const std::string& pattern) {
  filter_ = description;
  filter_ += '\0';
  filter_ += pattern;
  filter_ += '\0';
}

bool FileDialog::Execute(HWND owner) {
  std::vector<char> path(kPathRoom, '\0');
  // The filter text ends in two nulls: its own last one and the string's terminator.
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter_.empty() ? nullptr : filter_.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = kPathRoom;
  dialog.lpstrInitialDir = initialDir_.empty() ? nullptr : initialDir_.c_str();
  dialog.lpstrDefExt = defaultExt_.empty() ? nullptr : defaultExt_.c_str();
  dialog.Flags = options_;
  static const auto openFileName =
      SystemFunction<decltype(GetOpenFileNameA)>("comdlg32.dll", "GetOpenFileNameA");
  static const auto saveFileName =
      SystemFunction<decltype(GetSaveFileNameA)>("comdlg32.dll", "GetSaveFileNameA");
  const BOOL chosen = kind_ == Kind::kOpen ? openFileName(&dialog) : saveFileName(&dialog);
  if (!chosen) return false;
  fileName_ = path.data();
  return true;
}

}  // namespace ui
