#include "ui/system_function.h"

#include <shellapi.h>

#include "base/throw_user_error.h"
#include "platform/win32_text.h"

namespace ui {

FARPROC SystemProcedure(const char* dll, const char* name) {
  wchar_t path[MAX_PATH + 16];
  UINT length = GetSystemDirectoryW(path, MAX_PATH);
  HMODULE module = nullptr;
  if (length > 0 && length < MAX_PATH) {
    path[length++] = L'\\';
    for (const char* c = dll; *c && length < MAX_PATH + 15; ++c)
      path[length++] = static_cast<wchar_t>(*c);
    path[length] = L'\0';
    module = LoadLibraryW(path);
  }
  const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
  if (!address) ThrowUserError({"Cannot load ", name, " from ", dll});
  return address;
}

void ShellOpen(const std::string& file, int showCommand) {
  static const auto shellExecute =
      SystemFunction<decltype(ShellExecuteW)>("shell32.dll", "ShellExecuteW");
  shellExecute(nullptr, nullptr, Wide(file).c_str(), nullptr, nullptr, showCommand);
}

}  // namespace ui
