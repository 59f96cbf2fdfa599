// The rule by which the program reads every number from text: optional leading spaces, an
// optional sign, then decimal digits or a hexadecimal prefix ("$", "x", "X", "0x", "0X")
// followed by hexadecimal digits, and nothing after them. The signed value must fit the
// target width; text that breaks any of this gives the caller's fallback.
#pragma once

#include <cstdint>
#include <string_view>

int32_t Int32OfText(std::string_view text, int32_t fallback);
int64_t Int64OfText(std::string_view text, int64_t fallback);
