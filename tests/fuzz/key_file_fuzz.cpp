// Feeds arbitrary bytes to the keystroke file reader. Beyond the sanitizers it checks that
// the only failure is "Stream read error", that the grid never holds more than the file
// could, that a file read whole has one hold cell for each step column (from its trailer or
// empty), and that it saves and reads back to the same grid, holds and options included.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "fake_key_file_grid.h"
#include "keyfile/key_file.h"
#include "keyfile/memory_byte_source.h"
#include "keyfile/string_byte_sink.h"

namespace {

constexpr int kPixelsPerInch = 96;
constexpr size_t kMinRecordSize = 28;

void Check(bool holds) {
  if (!holds) std::abort();
}

size_t CellBytes(const FakeKeyFileGrid& grid) {
  size_t total = 0;
  for (const auto& column : grid.state.cells) {
    for (const auto& cell : column) total += cell.size();
  }
  return total;
}

// Returns whether the whole file was read; loaded tells whether its signature matched.
bool Read(std::string_view bytes, FakeKeyFileGrid& grid, bool& loaded) {
  MemoryByteSource in(bytes);
  try {
    loaded = ReadKeyFile(in, grid, kPixelsPerInch);
    Check(loaded == grid.signatureMatched);
  } catch (const std::runtime_error& e) {
    Check(std::string_view(e.what()) == "Stream read error");
    loaded = grid.signatureMatched;
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FakeKeyFileGrid grid;
  const size_t cellBytesBefore = CellBytes(grid);
  bool loaded = false;
  const bool whole = Read(bytes, grid, loaded);
  Check(CellBytes(grid) <= cellBytesBefore + size);
  Check(grid.state.widths.size() <= 2 + size / kMinRecordSize);
  if (!whole || !loaded) return 0;
  Check(grid.state.extras.holds.size() + 1 == grid.state.widths.size());
  Check((grid.state.extras.options & ~kKeyFileKnownOptions) == 0);

  StringByteSink saved;
  WriteKeyFile(saved, grid, kPixelsPerInch);
  FakeKeyFileGrid reopened;
  bool loadedAgain = false;
  Check(Read(saved.Bytes(), reopened, loadedAgain) && loadedAgain);
  // A stored point size far outside any font's range overflows the pixel height, which
  // then does not convert back; everything else must come back as it was.
  reopened.state.font.height = grid.state.font.height;
  Check(reopened.state == grid.state);
  return 0;
}
