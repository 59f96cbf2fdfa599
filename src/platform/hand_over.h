// The message by which a second start of the program hands the first its keystroke file:
// WM_COPYDATA with dwData kHandOverMagic and the path's UTF-8 bytes with their terminating
// zero; a path of no bytes asks the first only to come to the front. UTF-8 rather than the
// UTF-16 of Windows: both ends keep the path in UTF-8, as the program keeps every text, and the
// reader checks it with the program's own decoder. Portable: the first instance reads these
// bytes from another process, so ReadHandOver trusts nothing in them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// "SWQ2": tells the program's hand-over from any other WM_COPYDATA, and from the ANSI paths
// that earlier copies of the program handed over as "SWQ1".
inline constexpr uintptr_t kHandOverMagic = 0x53575132;
// A generous bound on a path: the long-path limit of Windows, 32,767 UTF-16 units, at most
// three UTF-8 bytes each, and the zero.
inline constexpr size_t kMaxHandOverBytes = 3 * 32767 + 1;

// The bytes to send for path (UTF-8): path and a terminating zero.
std::string HandOverBytes(const std::string& path);

// The path in a WM_COPYDATA's data, or nothing when the data is not a hand-over: another
// dwData, no data, more than kMaxHandOverBytes, no terminating zero at the end, a zero before
// it, or a path that is not UTF-8. An empty path (the zero alone) is a hand-over without a
// file.
std::optional<std::string> ReadHandOver(uintptr_t dwData, const void* data, size_t size);
