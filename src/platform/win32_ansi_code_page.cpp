#include "platform/win32_ansi_code_page.h"

#include <stdexcept>

#include "base/user_error.h"
#include "platform/win32_system_error.h"
#include "platform/win32_text.h"

namespace {

[[noreturn]] void ThrowConversionError() {
  throw UserError(SystemErrorText(GetLastError()));
}

}  // namespace

Win32AnsiCodePage::Win32AnsiCodePage() : utf8_(GetACP() == CP_UTF8) {}

std::string Win32AnsiCodePage::ToAnsi(std::string_view utf8) const {
  if (utf8.empty()) return {};
  const std::wstring wide = Wide(utf8);
  static constexpr char kDefault[] = {kDefaultChar, '\0'};
  const DWORD flags = utf8_ ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* const defaultChar = utf8_ ? nullptr : kDefault;
  const int length = static_cast<int>(wide.size());
  const int size =
      WideCharToMultiByte(CP_ACP, flags, wide.data(), length, nullptr, 0, defaultChar, nullptr);
  if (size <= 0) ThrowConversionError();
  std::string ansi(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, flags, wide.data(), length, ansi.data(), size, defaultChar, nullptr);
  return ansi;
}

// Without MB_ERR_INVALID_CHARS: bytes that form no character of the code page convert as the
// system converts them, as the first layout's text always showed.
std::string Win32AnsiCodePage::FromAnsi(std::string_view ansi) const {
  if (ansi.empty()) return {};
  const int length = static_cast<int>(ansi.size());
  const int size = MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0);
  if (size <= 0) ThrowConversionError();
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, wide.data(), size);
  return Utf8(wide);
}
