// The system's ANSI code page, in which the keystroke file's first layout holds its text, as
// older copies of the program read and play it: the program's UTF-8 to that code page and
// back. Both ways are deterministic: the same text always gives the same bytes, and the same
// bytes the same text.
#pragma once

#include <string>
#include <string_view>

class AnsiCodePage {
 public:
  // What a character of the text becomes that the code page does not hold as itself; broken
  // UTF-8 becomes it too. Never a best fit: a character that looks like another would have an
  // older copy type that other one without a sign of the loss.
  static constexpr char kDefaultChar = '?';

  virtual ~AnsiCodePage() = default;

  // The text in the code page, each character it does not hold as kDefaultChar.
  virtual std::string ToAnsi(std::string_view utf8) const = 0;
  // The code page's bytes as UTF-8, as the system converts them, bytes that form no character
  // of the code page included.
  virtual std::string FromAnsi(std::string_view ansi) const = 0;
};
