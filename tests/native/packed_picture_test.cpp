#include "base/packed_picture.h"
#include "base/user_error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A header and a palette of two colours, (1, 2, 3) and (4, 5, 6), for a width x height picture.
Bytes Header(int width, int height) {
  return {'S',
          'W',
          'P',
          'K',
          static_cast<uint8_t>(width),
          0,
          static_cast<uint8_t>(height),
          0,
          2,
          0,
          1,
          2,
          3,
          4,
          5,
          6};
}

Bytes With(Bytes bytes, const Bytes& tokens) {
  bytes.insert(bytes.end(), tokens.begin(), tokens.end());
  return bytes;
}

Bytes WithoutLastByte(Bytes bytes) {
  bytes.pop_back();
  return bytes;
}

UnpackedPicture Unpack(const Bytes& bytes) {
  return UnpackPicture(bytes.data(), bytes.size());
}

// The shipped pictures are the ones drawn: every pixel of a packed resource equals the 24-bit
// bitmap it was packed from (bottom-up rows, each padded to four bytes).
TEST(PackedPicture, TheShippedPicturesUnpackToTheirBitmaps) {
  for (const std::string name : {"background", "about"}) {
    SCOPED_TRACE(name);
    const Bytes bmp = ReadFile(RESOURCE_DIR "/" + name + ".bmp");
    const Bytes packed = ReadFile(RESOURCE_DIR "/" + name + ".pic");
    ASSERT_GT(bmp.size(), 54u);
    const auto word = [&](size_t at) { return bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16; };
    const int width = word(18);
    const int height = word(22);
    const size_t offset = word(10);
    ASSERT_EQ(bmp[28], 24);

    const UnpackedPicture picture = Unpack(packed);
    ASSERT_EQ(picture.width, width);
    ASSERT_EQ(picture.height, height);
    const size_t stride = (width * 3 + 3) / 4 * 4;
    for (int y = 0; y < height; ++y) {
      const uint8_t* row = &bmp[offset + (height - 1 - y) * stride];
      ASSERT_EQ(Bytes(row, row + width * 3), Bytes(picture.bgr.begin() + y * width * 3,
                                                   picture.bgr.begin() + (y + 1) * width * 3))
          << "row " << y;
    }
    EXPECT_LT(packed.size() * 10, bmp.size());
  }
}

TEST(PackedPicture, RunsCopyTheLeftOrTheUpperPixelAndLongRunsTakeAnExtraByte) {
  // 70 x 2: colour 1, 69 copies to the left (63 + 6 in the extra byte), then colour 0 and
  // 69 copies of the row above.
  const UnpackedPicture picture = Unpack(With(Header(70, 2), {0, 1, 0xBF, 5, 0, 0, 0xC0 | 63, 5}));
  ASSERT_EQ(picture.bgr.size(), 70u * 2 * 3);
  for (int x = 0; x < 70; ++x) {
    EXPECT_EQ(Bytes(&picture.bgr[x * 3], &picture.bgr[x * 3 + 3]), (Bytes{4, 5, 6})) << x;
  }
  EXPECT_EQ(Bytes(&picture.bgr[70 * 3], &picture.bgr[71 * 3]), (Bytes{1, 2, 3}));
  for (int x = 1; x < 70; ++x) {
    EXPECT_EQ(Bytes(&picture.bgr[(70 + x) * 3], &picture.bgr[(71 + x) * 3]), (Bytes{4, 5, 6})) << x;
  }
}

TEST(PackedPicture, DataThatIsNotAWholePictureIsRefused) {
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"another format", {'B', 'M', 'P', 'K', 1, 0, 1, 0, 2, 0, 1, 2, 3, 4, 5, 6, 0, 0}},
      {"cut in the palette", WithoutLastByte(Header(1, 1))},
      {"cut in the pixels", With(Header(2, 1), {0, 0})},
      {"cut in a literal", With(Header(1, 1), {0})},
      {"a colour past the palette", With(Header(1, 1), {0, 2})},
      {"a left copy at the first pixel", With(Header(1, 1), {0x80})},
      {"an upper copy in the first row", With(Header(2, 2), {0, 0, 0xC0, 0x81})},
      {"a run past the last pixel", With(Header(2, 1), {0, 0, 0x81})},
      {"bytes past the last pixel", With(Header(1, 1), {0, 0, 0})},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(Unpack(c.bytes), UserError) << c.what;
  }
  EXPECT_NO_THROW(Unpack(With(Header(2, 2), {0, 0, 0x80, 0xC1})));
}

}  // namespace
