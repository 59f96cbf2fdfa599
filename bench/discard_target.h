// The messages and the window class of the benchmarks' discarding target window.
#pragma once

#include <windows.h>

namespace bench {

inline constexpr char kTargetClass[] = "StrokewrightBenchTarget";
// Answered with the number of key-downs received since the last reset.
inline constexpr UINT kCountMessage = WM_APP + 1;
inline constexpr UINT kResetMessage = WM_APP + 2;
// Answered with the number of pastes (Ctrl+V) taken from the clipboard since the last reset.
inline constexpr UINT kPastesMessage = WM_APP + 3;

}  // namespace bench
