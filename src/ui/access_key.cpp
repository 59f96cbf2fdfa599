#include "ui/access_key.h"

#include "base/utf8.h"

namespace ui {

namespace {

char32_t Upper(char32_t c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

}  // namespace

char32_t AccessKeyOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') {
      size_t at = i + 1;
      return Upper(NextCodePoint(caption, at));
    }
    ++i;
  }
  return 0;
}

bool IsAccessKeyOf(const std::string& caption, char32_t key) {
  const char32_t accessKey = AccessKeyOf(caption);
  return accessKey != 0 && accessKey == Upper(key);
}

}  // namespace ui
