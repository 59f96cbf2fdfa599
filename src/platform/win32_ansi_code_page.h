// The system's ANSI code page (CP_ACP), as Windows converts to it and from it. A character that
// the code page does not hold becomes '?', never a best fit: with one, an older copy would
// show and type another character where the text had this one, with no sign of the loss, and
// the reader could not tell such a cell from one typed so. A system whose ANSI code page is
// UTF-8 holds every character.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "base/ansi_code_page.h"

class Win32AnsiCodePage : public AnsiCodePage {
 public:
  Win32AnsiCodePage();

  // Both throw the system's reason when the system cannot convert (it is out of memory).
  std::string ToAnsi(std::string_view utf8) const override;
  std::string FromAnsi(std::string_view ansi) const override;

 private:
  // Whether the code page is UTF-8, which takes no default character: the call fails with one.
  const bool utf8_;
};
