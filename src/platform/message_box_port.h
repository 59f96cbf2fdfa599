// A message box that refuses the user's input: the text, a caption, the error icon
// (MB_ICONERROR) and one OK button; returns once the user has closed it.
#pragma once

#include <string>

class MessageBoxPort {
 public:
  virtual ~MessageBoxPort() = default;

  virtual void ShowError(const std::string& text, const std::string& caption) = 0;
};
