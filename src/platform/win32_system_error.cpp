#include "platform/win32_system_error.h"

#include "platform/win32_text.h"

std::string SystemErrorText(DWORD error) {
  wchar_t text[512] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, text, 512, nullptr);
  std::string reason = Utf8(std::wstring_view(text, length));
  while (!reason.empty() &&
         (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
    reason.pop_back();
  return reason.empty() ? "System error " + std::to_string(error) + "." : reason;
}
