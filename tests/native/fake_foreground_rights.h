// A ForegroundRights that reports the readings a test sets: by default a window in front at
// our own level.
#pragma once

#include "platform/foreground_rights.h"

class FakeForegroundRights : public ForegroundRights {
 public:
  IntegrityReading Foreground() override { return foreground; }
  IntegrityReading Own() override { return own; }

  IntegrityReading foreground{IntegrityReading::Status::kRead, 0x2000};
  IntegrityReading own{IntegrityReading::Status::kRead, 0x2000};
};
