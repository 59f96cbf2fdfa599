// Where the keystroke file reader takes its bytes from: a file in the program, memory in
// tests and the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/user_error.h"

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Reads up to count bytes into buffer and returns how many it read: fewer than count only
  // at the end of the stream. Throws UserError "Stream read error" when reading fails.
  virtual size_t Read(char* buffer, size_t count) = 0;

  // The bytes between the read position and the end of the stream.
  virtual uint64_t Remaining() const = 0;
};
