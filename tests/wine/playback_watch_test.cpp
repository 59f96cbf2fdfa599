// Where the playback watch finds the keyboard or mouse data of a block that GetRawInputBuffer
// wrote, in both layouts a 32-bit program meets: its own, with a 16-byte header, and the one
// 64-bit Windows gives it, with the 24-byte header of 64-bit programs.
#include <windows.h>

#include <gtest/gtest.h>

#include "playback/win32_playback_watch.h"

namespace {

struct BlockCase {
  DWORD type;
  DWORD headerSize;
  DWORD dataSize;
};

TEST(PlaybackWatchTest, TheDataOfARawInputBlockIsFoundAfterEitherHeader) {
  const BlockCase cases[] = {{RIM_TYPEKEYBOARD, 16, sizeof(RAWKEYBOARD)},
                             {RIM_TYPEKEYBOARD, 24, sizeof(RAWKEYBOARD)},
                             {RIM_TYPEMOUSE, 16, sizeof(RAWMOUSE)},
                             {RIM_TYPEMOUSE, 24, sizeof(RAWMOUSE)}};
  for (const BlockCase& block : cases) {
    alignas(8) BYTE bytes[64] = {};
    auto& header = *reinterpret_cast<RAWINPUTHEADER*>(bytes);
    header.dwType = block.type;
    header.dwSize = block.headerSize + block.dataSize;
    EXPECT_EQ(RawInputBlockData(header), bytes + block.headerSize)
        << "type " << block.type << ", header " << block.headerSize;
  }
}

TEST(PlaybackWatchTest, ABlockOfAnotherKindOrTooShortHasNoData) {
  alignas(8) BYTE bytes[64] = {};
  auto& header = *reinterpret_cast<RAWINPUTHEADER*>(bytes);
  header.dwType = RIM_TYPEHID;
  header.dwSize = 48;
  EXPECT_EQ(RawInputBlockData(header), nullptr);
  header.dwType = RIM_TYPEKEYBOARD;
  header.dwSize = sizeof header + sizeof(RAWKEYBOARD) - 1;
  EXPECT_EQ(RawInputBlockData(header), nullptr);
}

}  // namespace
