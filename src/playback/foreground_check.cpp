#include "playback/foreground_check.h"

bool KeystrokesReachForeground(const IntegrityReading& foreground, const IntegrityReading& own) {
  using Status = IntegrityReading::Status;
  if (foreground.status == Status::kDenied) return false;
  if (foreground.status != Status::kRead || own.status != Status::kRead) return true;
  return foreground.level <= own.level;
}
