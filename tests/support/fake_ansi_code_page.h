// An ANSI code page for tests, tools and the fuzzer: Latin-1, whose 256 bytes are the code
// points U+0000 to U+00FF. A code point past them, and broken UTF-8, become '?'.
#pragma once

#include <string>
#include <string_view>

#include "base/ansi_code_page.h"
#include "base/utf8.h"

class FakeAnsiCodePage : public AnsiCodePage {
 public:
  std::string ToAnsi(std::string_view utf8) const override {
    std::string ansi;
    for (size_t at = 0; at < utf8.size();) {
      const char32_t point = NextCodePoint(utf8, at);
      ansi += point < 0x100 ? static_cast<char>(point) : kDefaultChar;
    }
    return ansi;
  }
  std::string FromAnsi(std::string_view ansi) const override {
    std::string utf8;
    for (const char byte : ansi) AppendUtf8(utf8, static_cast<unsigned char>(byte));
    return utf8;
  }
};
