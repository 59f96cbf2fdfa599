// What the program is asked to do by its command line: run, open a keystroke file (what
// Explorer's Open command and "Open with" run), or register or unregister the file type.
// Portable: the command line is split by the rules of Windows programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct StartRequest {
  enum class Kind { kRun, kOpen, kRegister, kUnregister };
  Kind kind = Kind::kRun;
  // The file to open, as given (kOpen only).
  std::string path;
};

// The arguments of a whole command line (GetCommandLineW's, in UTF-8), the program's name
// first, split as the C runtime and CommandLineToArgvW split them: the program's name ends at
// its closing quote, or at the first blank when it is not quoted; an argument ends at a blank
// outside quotes; 2n backslashes before a quote give n backslashes and the quote opens or
// closes a quoted part, 2n + 1 give n backslashes and a literal quote; "" inside a quoted part
// gives a quote; other backslashes are kept as they are. Bytes above 127 are kept unchanged:
// no byte of a character beyond ASCII is taken for a blank, a quote or a backslash.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// The request of a whole command line: its first argument only, /register and /unregister
// in any case, any other non-empty argument a file to open. Later arguments are ignored.
StartRequest ParseStartRequest(std::string_view commandLine);
