// Where the keystroke file writer puts its bytes: a file in the program, memory in tests.
#pragma once

#include <string_view>

#include "base/user_error.h"

class ByteSink {
 public:
  virtual ~ByteSink() = default;

  // Writes all of bytes or throws UserError "Stream write error".
  virtual void Write(std::string_view bytes) = 0;
};
