#include "platform/win32_full_path.h"

#include <windows.h>

#include "platform/win32_text.h"

std::string FullPath(const std::string& path) {
  if (path.empty()) return path;
  const std::wstring wide = Wide(path);
  const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  return Utf8(std::wstring_view(full.data(), length));
}
