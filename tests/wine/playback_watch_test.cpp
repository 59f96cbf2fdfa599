// Where the playback watch finds the keyboard or mouse data of a block that GetRawInputBuffer
// wrote, in both layouts a 32-bit program meets: its own, with a 16-byte header, and the one
// 64-bit Windows gives it, with the 24-byte header of 64-bit programs.
#include <windows.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "playback/win32_playback_watch.h"

namespace {

TEST(PlaybackWatchTest, TheDataOfARawInputBlockIsFoundAfterEitherHeader) {
  std::vector<DWORD> headerSizes = {sizeof(RAWINPUTHEADER)};
  // A 32-bit program on 64-bit Windows: the header of 64-bit programs.
  if (sizeof(void*) == 4) headerSizes.push_back(24);
  const std::pair<DWORD, DWORD> kinds[] = {{RIM_TYPEKEYBOARD, sizeof(RAWKEYBOARD)},
                                           {RIM_TYPEMOUSE, sizeof(RAWMOUSE)}};
  for (const DWORD headerSize : headerSizes) {
    for (const auto& [type, dataSize] : kinds) {
      alignas(8) BYTE bytes[64] = {};
      auto& header = *reinterpret_cast<RAWINPUTHEADER*>(bytes);
      header.dwType = type;
      header.dwSize = headerSize + dataSize;
      EXPECT_EQ(RawInputBlockData(header), bytes + headerSize)
          << "type " << type << ", header " << headerSize;
    }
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
