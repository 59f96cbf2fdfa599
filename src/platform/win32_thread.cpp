#include "platform/win32_thread.h"
#include "base/user_error.h"

#include <process.h>

#include <stdexcept>
#include <utility>

Win32Thread::Win32Thread(std::function<void()> start, std::function<void()> loop)
    : start_(std::move(start)),
      loop_(std::move(loop)),
      started_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  // _beginthreadex, not CreateThread: the thread uses the C runtime, which sets itself up for
  // the threads it starts.
  if (started_)
    thread_.Reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Body, this, 0, nullptr)));
  if (!thread_) throw UserError("The program could not start a thread of its own.");
  WaitForSingleObject(started_.Get(), INFINITE);
}

Win32Thread::~Win32Thread() {
  WaitForSingleObject(thread_.Get(), INFINITE);
}

unsigned __stdcall Win32Thread::Body(void* self) {
  auto& thread = *static_cast<Win32Thread*>(self);
  thread.start_();
  SetEvent(thread.started_.Get());
  thread.loop_();
  return 0;
}
