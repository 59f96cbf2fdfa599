// The error that carries a text for the user to the boundary that shows it (the error box).
// The program throws this, not std::runtime_error: the library keeps a runtime_error's text in
// a reference-counted string of its older kind, whose code, with the library's own error
// classes, the program would carry for it (22 KB). Catch it as std::exception, as every
// boundary does. Its members are made once, in user_error.cpp, rather than in every file that
// throws one.
#pragma once

#include <exception>
#include <string>

class UserError : public std::exception {
 public:
  explicit UserError(std::string text);
  UserError(const UserError& other);
  ~UserError() override;
  const char* what() const noexcept override;

 private:
  std::string text_;
};
