#include "drop.h"

#include <shlobj.h>

#include <cstring>

namespace wt {

HDROP MakeDrop(const std::vector<std::string>& paths, POINT at) {
  size_t size = sizeof(DROPFILES) + 1;  // the list ends with an empty name
  for (const std::string& path : paths) size += path.size() + 1;
  HGLOBAL memory = GlobalAlloc(GHND, size);
  if (!memory) return nullptr;
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = at;
  drop->fNC = FALSE;
  drop->fWide = FALSE;
  char* name = reinterpret_cast<char*>(drop) + sizeof(DROPFILES);
  for (const std::string& path : paths) {
    std::memcpy(name, path.c_str(), path.size() + 1);
    name += path.size() + 1;
  }
  *name = '\0';
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

void PostDrop(HWND window, const std::vector<std::string>& paths) {
  PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
}

}  // namespace wt
