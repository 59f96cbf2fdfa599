#include "ui/dropped_files.h"

#include "platform/win32_text.h"

namespace ui {

std::vector<std::string> DroppedFiles::Paths() const {
  std::vector<std::string> paths;
  if (!drop_) return paths;
  const UINT count = DragQueryFileW(drop_, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop_, i, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    const UINT copied = DragQueryFileW(drop_, i, path.data(), length + 1);
    if (copied > 0) paths.push_back(Utf8(std::wstring_view(path.data(), copied)));
  }
  return paths;
}

}  // namespace ui
