// A function of a system DLL that only a rarely used command needs (the file and font
// dialogs, opening a document through the shell): its DLL is loaded on the first call
// rather than with the program, which keeps it out of start-up, and stays loaded.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <stdexcept>
#include <string>

#include "base/user_error.h"

namespace ui {

// The DLL is loaded by its full path in the system folder, never found by the search order,
// which would look in the program's own folder first.
template <class Function>
Function* SystemFunction(const char* dll, const char* name) {
  char folder[MAX_PATH];
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  const std::string path =
      length > 0 && length < MAX_PATH ? std::string(folder, length) + "\\" + dll : std::string();
  const HMODULE module = path.empty() ? nullptr : LoadLibraryA(path.c_str());
  const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
  if (!address) throw UserError(std::string("Cannot load ") + name + " from " + dll);
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

// Opens a file or an address with the shell's default verb.
inline void ShellOpen(const std::string& file, int showCommand) {
  static const auto shellExecute =
      SystemFunction<decltype(ShellExecuteA)>("shell32.dll", "ShellExecuteA");
  shellExecute(nullptr, nullptr, file.c_str(), nullptr, nullptr, showCommand);
}

}  // namespace ui
