#include "platform/hand_over.h"

#include <string_view>

#include "base/utf8.h"

std::string HandOverBytes(const std::string& path) {
  std::string bytes = path;
  bytes += '\0';
  return bytes;
}

std::optional<std::string> ReadHandOver(uintptr_t dwData, const void* data, size_t size) {
  if (dwData != kHandOverMagic || !data || size == 0 || size > kMaxHandOverBytes) return {};
  const std::string_view bytes(static_cast<const char*>(data), size);
  if (bytes.back() != '\0') return {};
  const std::string_view path = bytes.substr(0, size - 1);
  if (path.find('\0') != std::string_view::npos || !IsUtf8(path)) return {};
  return std::string(path);
}
