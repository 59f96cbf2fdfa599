#include "ui/file_dialog.h"

#include "platform/win32_text.h"
#include "ui/system_function.h"

namespace ui {

namespace {

// Room for any path that the file functions open without the long-path prefix, and more.
constexpr DWORD kPathRoom = 1024;

}  // namespace

void FileDialog::SetFilter(const std::string& description, const std::string& pattern) {
  filter_ = description;
  filter_ += '\0';
  filter_ += pattern;
  filter_ += '\0';
}

bool FileDialog::Execute(HWND owner) {
  std::wstring path(kPathRoom, L'\0');
  // The filter text ends in two nulls: its own last one and the string's terminator.
  const std::wstring filter = Wide(filter_);
  const std::wstring initialDir = Wide(initialDir_);
  const std::wstring defaultExt = Wide(defaultExt_);
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = kPathRoom;
  dialog.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
  dialog.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
  dialog.Flags = options_;
  static const auto openFileName =
      SystemFunction<decltype(GetOpenFileNameW)>("comdlg32.dll", "GetOpenFileNameW");
  static const auto saveFileName =
      SystemFunction<decltype(GetSaveFileNameW)>("comdlg32.dll", "GetSaveFileNameW");
  const BOOL chosen = kind_ == Kind::kOpen ? openFileName(&dialog) : saveFileName(&dialog);
  if (!chosen) return false;
  fileName_ = Utf8(path.data());
  return true;
}

}  // namespace ui
