#include "base/packed_picture.h"
#include "base/user_error.h"

#include <cstring>
#include <stdexcept>

namespace {

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ == size_; }
  uint8_t Byte() {
    if (at_ == size_) throw UserError("The picture is cut short.");
    return data_[at_++];
  }
  int Word() {
    const int low = Byte();
    return low | Byte() << 8;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

UnpackedPicture UnpackPicture(const uint8_t* data, size_t size) {
  if (size < 4 || std::memcmp(data, "SWPK", 4) != 0) {
    throw UserError("The picture is not in the packed format.");
  }
  Reader in(data + 4, size - 4);
  UnpackedPicture picture;
  picture.width = in.Word();
  picture.height = in.Word();
  const size_t colours = in.Word();
  std::vector<uint8_t> palette(colours * 3);
  for (uint8_t& byte : palette) byte = in.Byte();

  const size_t pixels = static_cast<size_t>(picture.width) * picture.height;
  picture.bgr.resize(pixels * 3);
  uint8_t* out = picture.bgr.data();
  size_t at = 0;
  while (at < pixels) {
    const uint8_t token = in.Byte();
    if (token < 0x80) {
      const size_t index = static_cast<size_t>(token) << 8 | in.Byte();
      if (index >= colours) throw UserError("The picture names a colour it lacks.");
      std::memcpy(out + at * 3, &palette[index * 3], 3);
      ++at;
      continue;
    }
    size_t count = (token & 0x3F) + 1;
    if (count == 64) count += in.Byte();
    const size_t back = (token & 0x40) ? picture.width : 1;
    if (at < back || count > pixels - at) {
      throw UserError("The picture copies pixels it does not have.");
    }
    // One pixel at a time: a run to the left repeats the one pixel before it.
    for (; count > 0; --count, ++at) std::memcpy(out + at * 3, out + (at - back) * 3, 3);
  }
  if (!in.AtEnd()) throw UserError("The picture has bytes past its last pixel.");
  return picture;
}
