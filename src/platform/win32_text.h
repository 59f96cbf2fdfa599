// The one conversion at the Win32 boundary: the program's UTF-8 to the UTF-16 of the ...W calls
// and back (base/utf8.h says what happens to broken text).
#pragma once

#include <string>
#include <string_view>

#include "base/utf8.h"

static_assert(sizeof(wchar_t) == 2, "Windows' wide characters are UTF-16 code units");

inline std::wstring Wide(std::string_view utf8) {
  return Utf16OfUtf8<wchar_t>(utf8);
}

inline std::string Utf8(std::wstring_view wide) {
  return Utf8OfUtf16<wchar_t>(wide);
}
