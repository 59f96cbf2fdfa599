// ForegroundRights over the tokens of the foreground window's process and of this process.
#pragma once

#include "platform/foreground_rights.h"

class Win32ForegroundRights : public ForegroundRights {
 public:
  IntegrityReading Foreground() override;
  IntegrityReading Own() override;

 private:
  IntegrityReading own_;
};
