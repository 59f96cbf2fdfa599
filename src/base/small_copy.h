// Copies of a few bytes, as cells and key names mostly are: a call to memcpy for each costs
// more than the copy, and a loop of bytes the compiler may turn back into that call.
#pragma once

#include <cstddef>
#include <cstring>

// Copies count bytes, at most 16, from from to to; the two must not overlap.
inline void CopySmall(char* to, const char* from, size_t count) {
  if (count >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + count - 8, from + count - 8, 8);
  } else if (count >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + count - 4, from + count - 4, 4);
  } else if (count > 0) {
    to[0] = from[0];
    to[count / 2] = from[count / 2];
    to[count - 1] = from[count - 1];
  }
}
