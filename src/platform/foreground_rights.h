// Who is in front: the integrity level of the process whose window is in front, or that it is
// this process, and this process's level. Windows drops keystrokes injected into a process
// of a higher level (an administrator's window, Task Manager) without any error, so a group is
// played only where it will arrive, and never into the program's own windows.
#pragma once

#include <cstdint>

struct IntegrityReading {
  enum class Status {
    kNoWindow,  // no window is in front
    kOwn,       // the window in front is one of this process's
    kRead,      // level holds the process's level
    kDenied,    // the process or its token may not be read: it runs with more rights
    kUnknown,   // the level could not be read for another reason
  };
  Status status = Status::kUnknown;
  // The RID of the token's mandatory label: 0x1000 low, 0x2000 medium, 0x3000 high, 0x4000
  // system.
  uint32_t level = 0;
};

class ForegroundRights {
 public:
  virtual ~ForegroundRights() = default;

  virtual IntegrityReading Foreground() = 0;
  virtual IntegrityReading Own() = 0;
};
