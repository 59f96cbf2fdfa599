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

std::string AsciiPath(const std::string& path) {
  const auto ascii = [](const std::string& text) {
    for (const char c : text)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
  };
  if (ascii(path)) return path;
  const std::wstring wide = Wide(path);
  std::wstring shortPath(MAX_PATH, L'\0');
  const DWORD length =
      GetShortPathNameW(wide.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size()));
  if (length == 0 || length >= shortPath.size()) return path;
  const std::string spelled = Utf8(std::wstring_view(shortPath.data(), length));
  return ascii(spelled) ? spelled : path;
}
