// Which process owns the window in front (the foreground window), for the group that stops when
// another program takes the front.
#pragma once

#include <cstdint>

class FrontWindowPort {
 public:
  virtual ~FrontWindowPort() = default;

  // The id of the process whose window is in front; 0 while no window is (for a moment, as
  // the front changes hands).
  virtual uint32_t FrontProcess() = 0;
  // The id of this process.
  virtual uint32_t OwnProcess() = 0;
};
