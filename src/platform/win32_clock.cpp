#include "platform/win32_clock.h"

Win32Clock::Win32Clock() {
  QueryPerformanceFrequency(&frequency_);
}

uint64_t Win32Clock::NowMicros() {
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  const uint64_t ticks = static_cast<uint64_t>(count.QuadPart);
  const uint64_t perSecond = static_cast<uint64_t>(frequency_.QuadPart);
  // Split so that the product cannot overflow for any realistic uptime and frequency.
  return ticks / perSecond * 1'000'000 + ticks % perSecond * 1'000'000 / perSecond;
}

void Win32Clock::Wait(uint32_t milliseconds) {
  // Wakes for a message sent by another thread or program (WM_RENDERFORMAT, a broadcast,
  // SendMessageTimeout); PeekMessage then delivers every pending sent message and removes
  // nothing from the queue.
  if (MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_SENDMESSAGE) == WAIT_OBJECT_0) {
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}
