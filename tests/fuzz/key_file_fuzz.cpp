// Feeds arbitrary bytes to the keystroke file reader. Beyond the sanitizers it checks that
// the only failure is "Stream read error", that the grid never holds more than the file
// could, that the extras name only cells of the file's columns, in order (the fake grid throws
// on any other), and that a file read whole saves and reads back to the same grid, holds and
// options included.
// The same bytes then make a group whose file has every section the writer knows (the options,
// the holds, and the texts and the face name that the code page cannot hold), in an order of
// their choice and maybe with an unknown section among them, and damage one section by their
// choice: its body changed or cut short, its length sent past the end of the file, or the file
// cut inside it. The file must still read whole, and every other section's data come back
// when it lies where the damage cannot reach: anywhere for a damaged body, before the section
// otherwise.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fake_ansi_code_page.h"
#include "base/utf8.h"
#include "fake_key_file_grid.h"
#include "base/user_error.h"
#include "keyfile/key_file.h"
#include "keyfile/memory_byte_source.h"
#include "keyfile/string_byte_sink.h"

namespace {

constexpr int kPixelsPerInch = 96;
const FakeAnsiCodePage kAnsi;
constexpr size_t kMinRecordSize = 28;
constexpr size_t kTrailerHeadSize = 12;
constexpr size_t kSectionHeadSize = 8;
constexpr int kMaxSteps = 6;
constexpr size_t kMaxHoldLength = 12;
// Short enough for a face name's ANSI form to fit its field, which a longer one would not.
constexpr size_t kMaxLostLength = 40;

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

std::string Save(const FakeKeyFileGrid& grid) {
  StringByteSink saved;
  WriteKeyFile(saved, grid, kPixelsPerInch, kAnsi);
  return saved.Bytes();
}

// Returns whether the whole file was read; loaded tells whether its signature matched.
bool Read(std::string_view bytes, FakeKeyFileGrid& grid, bool& loaded) {
  MemoryByteSource in(bytes);
  try {
    loaded = ReadKeyFile(in, grid, kPixelsPerInch, kAnsi);
    Check(loaded == grid.signatureMatched);
  } catch (const UserError& e) {
    Check(std::string_view(e.what()) == "Stream read error");
    loaded = grid.signatureMatched;
    return false;
  }
  return true;
}

void CheckArbitraryBytes(std::string_view bytes) {
  FakeKeyFileGrid grid;
  const size_t cellBytesBefore = CellBytes(grid);
  bool loaded = false;
  const bool whole = Read(bytes, grid, loaded);
  Check(CellBytes(grid) <= cellBytesBefore + bytes.size());
  Check(grid.state.widths.size() <= 2 + bytes.size() / kMinRecordSize);
  Check(grid.state.cells.size() == grid.state.widths.size());
  if (!whole || !loaded) return;

  FakeKeyFileGrid reopened;
  bool loadedAgain = false;
  Check(Read(Save(grid), reopened, loadedAgain) && loadedAgain);
  // A stored point size far outside any font's range overflows the pixel height, which
  // then does not convert back; everything else must come back as it was.
  reopened.state.font.height = grid.state.font.height;
  Check(reopened.state == grid.state);
}

void PutInt32(std::string& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

uint32_t Int32At(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
  return value;
}

// A section of the file: its tag's letters and its bytes, head included.
struct Section {
  std::string tag;
  std::string bytes;
};

// The sections of a trailer that the writer wrote.
std::vector<Section> SectionsOf(const std::string& trailer) {
  std::vector<Section> sections;
  for (size_t at = kTrailerHeadSize; at < trailer.size();) {
    const size_t size = kSectionHeadSize + Int32At(trailer, at + 4);
    sections.push_back({trailer.substr(at, 4), trailer.substr(at, size)});
    at += size;
  }
  return sections;
}

// Changes bytes of the section's body, or cuts it short with its length to match: the
// section's frame stays whole.
void DamageBody(Section& section, FuzzedDataProvider& in) {
  const size_t bodySize = section.bytes.size() - kSectionHeadSize;
  if (in.ConsumeBool()) {
    const size_t cut = in.ConsumeIntegralInRange<size_t>(1, bodySize);
    section.bytes.resize(section.bytes.size() - cut);
    PutInt32(section.bytes, 4, static_cast<uint32_t>(bodySize - cut));
    return;
  }
  for (int changes = in.ConsumeIntegralInRange(1, 4); changes > 0; --changes) {
    const size_t at = kSectionHeadSize + in.ConsumeIntegralInRange<size_t>(0, bodySize - 1);
    section.bytes[at] = static_cast<char>(section.bytes[at] ^ in.ConsumeIntegralInRange(1, 255));
  }
}

// UTF-8 of the fuzzer's bytes, broken pieces repaired, behind a character that the code page
// cannot hold.
std::string LostText(FuzzedDataProvider& in) {
  const std::string bytes = in.ConsumeRandomLengthString(kMaxLostLength);
  return "\u03A9" + Utf8OfUtf16<char16_t>(Utf16OfUtf8<char16_t>(bytes));
}

// The fields that a group keeps in the trailer too: its first step's value, its last step's
// name and the face name.
std::vector<std::string*> LostFields(FakeKeyFileGrid& grid, int steps) {
  return {&grid.state.cells[1][1], &grid.state.cells[static_cast<size_t>(steps)][0],
          &grid.state.font.name};
}

// Whether the data of the writer's section that tag names came back into opened.
bool CameBack(const std::string& tag, FakeKeyFileGrid& opened, FakeKeyFileGrid& saved, int steps) {
  if (tag == "OPTS") return opened.state.options == saved.state.options;
  if (tag == "XROW") return opened.Holds() == saved.Holds();
  const std::vector<std::string*> was = LostFields(saved, steps);
  const std::vector<std::string*> is = LostFields(opened, steps);
  if (tag == "FACE") return *is[2] == *was[2];
  return *is[0] == *was[0] && *is[1] == *was[1];
}

void CheckDamagedSectionCostsNoOther(FuzzedDataProvider& in) {
  FakeKeyFileGrid saved;
  const int steps = in.ConsumeIntegralInRange(1, kMaxSteps);
  for (int i = 0; i < steps; ++i) {
    saved.AddStep(30, {"K", "75", "0", "0", "0", "0"},
                  in.ConsumeRandomLengthString(kMaxHoldLength));
  }
  // A hold that says something, so that the row is written whatever the options.
  saved.state.cells[1][kHoldRow].insert(0, "1");
  saved.state.options.scanCodes = in.ConsumeBool();
  for (std::string* field : LostFields(saved, steps)) *field = LostText(in);
  const std::string file = Save(saved);
  FakeKeyFileGrid plain = saved;
  plain.SetHolds(std::vector<std::string>(static_cast<size_t>(steps) + 1));
  plain.state.options = {};
  for (std::string* field : LostFields(plain, steps)) *field = kAnsi.FromAnsi(kAnsi.ToAnsi(*field));
  const size_t trailerAt = Save(plain).size();
  std::vector<Section> sections = SectionsOf(file.substr(trailerAt));
  Check(sections.size() == 4 && sections[0].tag == "OPTS" && sections[1].tag == "FACE" &&
        sections[2].tag == "XROW" && sections[3].tag == "UTF8");

  for (size_t i = sections.size() - 1; i > 0; --i)
    std::swap(sections[i], sections[in.ConsumeIntegralInRange<size_t>(0, i)]);
  const size_t victim = in.ConsumeIntegralInRange<size_t>(0, sections.size() - 1);
  const int damage = in.ConsumeIntegralInRange(0, 2);
  if (damage == 0) DamageBody(sections[victim], in);
  const size_t unknownAt = in.ConsumeIntegralInRange<size_t>(0, sections.size());
  std::string bytes = file.substr(0, trailerAt + kTrailerHeadSize);
  std::vector<size_t> starts;
  for (size_t i = 0; i < sections.size(); ++i) {
    if (i == unknownAt) {
      const std::string body = in.ConsumeRandomLengthString(64);
      bytes += "NOTE" + std::string(4, '\0') + body;
      PutInt32(bytes, bytes.size() - body.size() - 4, static_cast<uint32_t>(body.size()));
    }
    starts.push_back(bytes.size());
    bytes += sections[i].bytes;
  }
  const size_t victimAt = starts[victim];
  if (damage == 1) {
    const size_t rest = bytes.size() - victimAt - kSectionHeadSize;
    PutInt32(bytes, victimAt + 4, static_cast<uint32_t>(rest + in.ConsumeIntegralInRange(1, 1000)));
  } else if (damage == 2) {
    bytes.resize(victimAt +
                 in.ConsumeIntegralInRange<size_t>(0, sections[victim].bytes.size() - 1));
  }

  FakeKeyFileGrid opened;
  bool loaded = false;
  Check(Read(bytes, opened, loaded) && loaded);
  for (size_t other = 0; other < sections.size(); ++other) {
    if (other == victim || (damage != 0 && other > victim)) continue;
    Check(CameBack(sections[other].tag, opened, saved, steps));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckArbitraryBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  FuzzedDataProvider in(data, size);
  CheckDamagedSectionCostsNoOther(in);
  return 0;
}
