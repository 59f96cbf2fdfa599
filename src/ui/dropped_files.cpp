#include "ui/dropped_files.h"

namespace ui {

std::vector<std::string> DroppedFiles::Paths() const {
  std::vector<std::string> paths;
  if (!drop_) return paths;
  const UINT count = DragQueryFileA(drop_, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileA(drop_, i, nullptr, 0);
    std::string path(length + 1, '\0');
    const UINT copied = DragQueryFileA(drop_, i, path.data(), length + 1);
    path.resize(copied);
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

}  // namespace ui
