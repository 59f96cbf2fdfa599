#include "platform/hand_over.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HandOver, ReadsBackWhatWasSent) {
  for (const std::string path : {"C:\\My Files\\group.swq", "", "Z:\\Ελλάδα 日本\\Grüße 😀.swq"}) {
    const std::string bytes = HandOverBytes(path);
    EXPECT_EQ(bytes.size(), path.size() + 1);
    EXPECT_EQ(ReadHandOver(kHandOverMagic, bytes.data(), bytes.size()), path);
  }
}

// What another process sends is checked before a byte of it is used as a path.
TEST(HandOver, RefusesDataThatIsNotAHandOver) {
  const std::string good = HandOverBytes("C:\\a.swq");
  EXPECT_FALSE(ReadHandOver(kHandOverMagic + 1, good.data(), good.size()));
  EXPECT_FALSE(ReadHandOver(0, good.data(), good.size()));
  EXPECT_FALSE(ReadHandOver(kHandOverMagic, nullptr, good.size()));
  EXPECT_FALSE(ReadHandOver(kHandOverMagic, good.data(), 0));
  // Without its terminating zero: the size stops short of it.
  EXPECT_FALSE(ReadHandOver(kHandOverMagic, good.data(), good.size() - 1));
  const std::string inner = std::string("C:\\a") + '\0' + "b.swq" + '\0';
  EXPECT_FALSE(ReadHandOver(kHandOverMagic, inner.data(), inner.size()));
  // Bytes that are not UTF-8: an ANSI "é", a lone continuation byte, a surrogate half.
  for (const std::string path : {"Z:\\caf\xE9.swq", "Z:\\\x80.swq", "Z:\\\xED\xA0\x80.swq"}) {
    const std::string bytes = HandOverBytes(path);
    EXPECT_FALSE(ReadHandOver(kHandOverMagic, bytes.data(), bytes.size())) << path;
  }
  // The ANSI hand-over of copies before UTF-8.
  EXPECT_FALSE(ReadHandOver(0x53575131, good.data(), good.size()));

  const std::string longest(kMaxHandOverBytes - 1, 'a');
  const std::string atLimit = HandOverBytes(longest);
  EXPECT_EQ(ReadHandOver(kHandOverMagic, atLimit.data(), atLimit.size()), longest);
  const std::string over = HandOverBytes(longest + "a");
  EXPECT_FALSE(ReadHandOver(kHandOverMagic, over.data(), over.size()));
}

}  // namespace
