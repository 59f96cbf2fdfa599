// A function of a system DLL that only a rarely used command needs (the file and font
// dialogs, opening a document through the shell): its DLL is loaded on the first call
// rather than with the program, which keeps it out of start-up, and stays loaded.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <stdexcept>
#include <string>

#include "base/user_error.h"
#include "platform/win32_text.h"

namespace ui {

// The DLL is loaded by its full path in the system folder, never found by the search order,
// which would look in the program's own folder first. The DLL's name is ASCII.
template <class Function>
Function* SystemFunction(const char* dll, const char* name) {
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
  if (!address) throw UserError(std::string("Cannot load ") + name + " from " + dll);
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

// Opens a file or an address (UTF-8) with the shell's default verb.
inline void ShellOpen(const std::string& file, int showCommand) {
  static const auto shellExecute =
      SystemFunction<decltype(ShellExecuteW)>("shell32.dll", "ShellExecuteW");
  shellExecute(nullptr, nullptr, Wide(file).c_str(), nullptr, nullptr, showCommand);
}

}  // namespace ui
