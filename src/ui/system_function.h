// A function of a system DLL that only a rarely used command needs (the file and font
// dialogs, opening a document through the shell): its DLL is loaded on the first call
// rather than with the program, which keeps it out of start-up, and stays loaded.
#pragma once

#include <windows.h>

#include <string>

namespace ui {

// The address of the function name in the system DLL dll; throws UserError when there is none.
// The DLL is loaded by its full path in the system folder, never found by the search order,
// which would look in the program's own folder first. The DLL's name is ASCII.
FARPROC SystemProcedure(const char* dll, const char* name);

// The same, as a pointer of the function's own type: only the cast is made per type.
template <class Function>
Function* SystemFunction(const char* dll, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(SystemProcedure(dll, name)));
}

// Opens a file or an address (UTF-8) with the shell's default verb.
void ShellOpen(const std::string& file, int showCommand);

}  // namespace ui
