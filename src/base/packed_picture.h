// The program's small picture format (written by tools/pack_picture.py): a table of colours
// and runs that copy the pixel to the left or the one above. The main window's background,
// a few large areas of one colour, packs to a thirtieth of its 24-bit bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/user_error.h"

struct UnpackedPicture {
  int width = 0;
  int height = 0;
  // Blue, green, red for each pixel, the top row first, no padding between rows.
  std::vector<uint8_t> bgr;
};

// Throws UserError when the data is not a whole picture of this format.
UnpackedPicture UnpackPicture(const uint8_t* data, size_t size);
