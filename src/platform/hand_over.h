// The message by which a second start of the program hands the first its keystroke file:
// WM_COPYDATA with dwData kHandOverMagic and the path's ANSI bytes with their terminating
// zero; a path of no bytes asks the first only to come to the front. Portable: the first
// instance reads these bytes from another process, so ReadHandOver trusts nothing in them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// "SWQ1": tells the program's hand-over from any other WM_COPYDATA.
inline constexpr uintptr_t kHandOverMagic = 0x53575131;
// A generous bound on a path (the long-path limit of Windows, in bytes, with the zero).
inline constexpr size_t kMaxHandOverBytes = 32768;

// The bytes to send for path: path and a terminating zero.
std::string HandOverBytes(const std::string& path);

// The path in a WM_COPYDATA's data, or nothing when the data is not a hand-over: another
// dwData, no data, more than kMaxHandOverBytes, no terminating zero at the end, or a zero
// before it. An empty path (the zero alone) is a hand-over without a file.
std::optional<std::string> ReadHandOver(uintptr_t dwData, const void* data, size_t size);
