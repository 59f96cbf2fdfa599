#include "playback/foreground_check.h"

#include <gtest/gtest.h>

namespace {

using Status = IntegrityReading::Status;

constexpr uint32_t kLow = 0x1000;
constexpr uint32_t kMedium = 0x2000;
constexpr uint32_t kHigh = 0x3000;
constexpr uint32_t kSystem = 0x4000;

struct Case {
  const char* what;
  IntegrityReading foreground;
  IntegrityReading own;
  bool reaches;
};

TEST(ForegroundCheckTest, PlaysUnlessTheWindowInFrontRunsWithMoreRights) {
  const Case cases[] = {
      {"higher", {Status::kRead, kHigh}, {Status::kRead, kMedium}, false},
      {"system", {Status::kRead, kSystem}, {Status::kRead, kHigh}, false},
      {"equal", {Status::kRead, kMedium}, {Status::kRead, kMedium}, true},
      {"equal, both elevated", {Status::kRead, kHigh}, {Status::kRead, kHigh}, true},
      {"lower", {Status::kRead, kLow}, {Status::kRead, kMedium}, true},
      {"a level between the named ones",
       {Status::kRead, kMedium + 0x100},
       {Status::kRead, kMedium},
       false},
      {"access denied", {Status::kDenied, 0}, {Status::kRead, kMedium}, false},
      {"access denied while elevated: another user's window",
       {Status::kDenied, 0},
       {Status::kRead, kHigh},
       true},
      {"access denied while at system level", {Status::kDenied, 0}, {Status::kRead, kSystem}, true},
      {"access denied, own level unreadable", {Status::kDenied, 0}, {Status::kUnknown, 0}, false},
      {"no window in front", {Status::kNoWindow, 0}, {Status::kRead, kMedium}, true},
      {"foreground unreadable otherwise", {Status::kUnknown, 0}, {Status::kRead, kMedium}, true},
      {"own level unreadable", {Status::kRead, kHigh}, {Status::kUnknown, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeystrokesReachForeground(c.foreground, c.own), c.reaches) << c.what;
  }
}

}  // namespace
