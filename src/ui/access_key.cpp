#include "ui/access_key.h"

#include <cctype>

namespace ui {

namespace {

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

char AccessKeyOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return Upper(caption[i + 1]);
    ++i;
  }
  return 0;
}

bool IsAccessKeyOf(const std::string& caption, char key) {
  const char accessKey = AccessKeyOf(caption);
  return accessKey != 0 && accessKey == Upper(key);
}

}  // namespace ui
