// The error that carries a text for the user to the boundary that shows it (the error box).
// The program throws this, not UserError: the library keeps a runtime_error's text in
// a reference-counted string of its older kind, whose code, with the library's own error
// classes, the program would carry for it (22 KB). Catch it as std::exception, as every
// boundary does.
#pragma once

#include <exception>
#include <string>
#include <utility>

class UserError : public std::exception {
 public:
  explicit UserError(std::string text) : text_(std::move(text)) {}
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};
