#include "playback/foreground_check.h"

namespace {

// The RID of the high mandatory level: a process run as administrator.
constexpr uint32_t kHighLevel = 0x3000;

bool Elevated(const IntegrityReading& own) {
  return own.status == IntegrityReading::Status::kRead && own.level >= kHighLevel;
}

}  // namespace

// A process that keeps its token from an elevated one belongs to another user or to the
// system, not to a level above ours; one that keeps it from a process that is not elevated
// may well run as administrator.
bool KeystrokesReachForeground(const IntegrityReading& foreground, const IntegrityReading& own) {
  using Status = IntegrityReading::Status;
  if (foreground.status == Status::kDenied) return Elevated(own);
  if (foreground.status != Status::kRead || own.status != Status::kRead) return true;
  return foreground.level <= own.level;
}
