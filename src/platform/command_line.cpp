#include "platform/command_line.h"

#include <cctype>

namespace {

bool Blank(char c) {
  return c == ' ' || c == '\t';
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The program's name: no backslash rules; a quote only opens or closes the quoted part.
size_t ReadProgramName(std::string_view line, std::string& name) {
  size_t i = 0;
  bool quoted = false;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (Blank(c) && !quoted) {
      break;
    } else {
      name += c;
    }
  }
  return i;
}

// One argument from i, which is not blank; returns the index after it.
size_t ReadArgument(std::string_view line, size_t i, std::string& argument) {
  bool quoted = false;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '\\') {
      size_t backslashes = 0;
      while (i < line.size() && line[i] == '\\') {
        ++backslashes;
        ++i;
      }
      if (i < line.size() && line[i] == '"') {
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          argument += '"';
          ++i;
        }
      } else {
        argument.append(backslashes, '\\');
      }
      continue;
    }
    if (c == '"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        argument += '"';
        i += 2;
        continue;
      }
      quoted = !quoted;
      ++i;
      continue;
    }
    if (Blank(c) && !quoted) break;
    argument += c;
    ++i;
  }
  return i;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> arguments(1);
  size_t i = ReadProgramName(commandLine, arguments.front());
  for (;;) {
    while (i < commandLine.size() && Blank(commandLine[i])) ++i;
    if (i >= commandLine.size()) break;
    arguments.emplace_back();
    i = ReadArgument(commandLine, i, arguments.back());
  }
  return arguments;
}

StartRequest ParseStartRequest(std::string_view commandLine) {
  const std::vector<std::string> arguments = SplitCommandLine(commandLine);
  StartRequest request;
  if (arguments.size() < 2 || arguments[1].empty()) return request;
  const std::string& first = arguments[1];
  if (SameIgnoringCase(first, "/register")) {
    request.kind = StartRequest::Kind::kRegister;
  } else if (SameIgnoringCase(first, "/unregister")) {
    request.kind = StartRequest::Kind::kUnregister;
  } else {
    request.kind = StartRequest::Kind::kOpen;
    request.path = first;
  }
  return request;
}
