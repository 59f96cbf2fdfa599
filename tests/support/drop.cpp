#include "drop.h"

#include <shlobj.h>

#include <string>

#include "platform/win32_text.h"

namespace wt {

HDROP MakeDrop(const std::vector<std::string>& paths, POINT at) {
  // Each name ends with a zero, and the list with an empty name.
  std::wstring names;
  for (const std::string& path : paths) names += Wide(path) + L'\0';
  names += L'\0';
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
  if (!memory) return nullptr;
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = at;
  drop->fNC = FALSE;
  drop->fWide = TRUE;
  names.copy(reinterpret_cast<wchar_t*>(drop + 1), names.size());
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

void PostDrop(HWND window, const std::vector<std::string>& paths) {
  PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
}

}  // namespace wt
