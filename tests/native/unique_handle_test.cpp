// The one owner of a system handle closes each handle it owned exactly once, and never the
// value that means none; the scope guard undoes on every way out of its scope unless dismissed.
#include "base/unique_handle.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "base/scope_exit.h"
#include "base/user_error.h"

namespace {

std::vector<int> closed;

// Handles are ints; -1 owns nothing, as INVALID_HANDLE_VALUE for a file.
struct IntTraits {
  using Handle = int;
  static constexpr Handle Invalid() { return -1; }
  static void Close(Handle handle) { closed.push_back(handle); }
};
using Owner = UniqueHandle<IntTraits>;

class UniqueHandleTest : public ::testing::Test {
 protected:
  void SetUp() override { closed.clear(); }
};

TEST_F(UniqueHandleTest, EveryHandleOwnedIsClosedOnceAndNoneNever) {
  {
    Owner none;
    Owner zero(0);  // a valid handle for these traits: only -1 is none
    Owner moved(7);
    Owner target(8);
    target = std::move(moved);  // 8 closes now; 7 goes with target
    EXPECT_EQ(closed, (std::vector<int>{8}));
    EXPECT_FALSE(moved);
    EXPECT_EQ(target.Get(), 7);
    Owner built(std::move(target));
    EXPECT_FALSE(target);
    built.Reset(9);
    EXPECT_EQ(closed, (std::vector<int>{8, 7}));
    Owner given(10);
    EXPECT_EQ(given.Release(), 10);
    EXPECT_FALSE(given);
  }
  // At the scope's end: built's 9, then zero's 0; none, moved, target and given own nothing.
  EXPECT_EQ(closed, (std::vector<int>{8, 7, 9, 0}));
}

TEST_F(UniqueHandleTest, AScopeGuardUndoesOnReturnAndOnExceptionUnlessDismissed) {
  int undone = 0;
  {
    const ScopeExit guard([&] { ++undone; });
  }
  EXPECT_EQ(undone, 1);
  try {
    const ScopeExit guard([&] { ++undone; });
    throw UserError("fails");
  } catch (const UserError&) {
  }
  EXPECT_EQ(undone, 2);
  {
    ScopeExit guard([&] { ++undone; });
    guard.Dismiss();
  }
  EXPECT_EQ(undone, 2);
}

}  // namespace
