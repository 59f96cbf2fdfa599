#include "platform/win32_text.h"

#include "base/utf8.h"

std::wstring Wide(std::string_view utf8) {
  return Utf16OfUtf8<wchar_t>(utf8);
}

void WideInto(std::wstring& out, std::string_view utf8) {
  out.clear();
  AppendUtf16(out, utf8);
}

std::string Utf8(std::wstring_view wide) {
  return Utf8OfUtf16<wchar_t>(wide);
}
