// The keystroke file: a group's font, repeat text and every column after the title column,
// in a fixed little-endian layout behind a 21-byte signature, then, only when the group has
// something the first layout cannot hold, a trailer: its hold cells and its options behind a
// magic value and a version of their own. A reader that does not know the trailer stops
// before it, as every reader ignores bytes after the last column. The writer reads the group
// through KeyFileSource; the reader applies what it reads to a KeyFileTarget piece by piece,
// so a file that ends early leaves what came before it applied (group_key_file.h joins both
// to the group document).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keyfile/byte_sink.h"
#include "keyfile/byte_source.h"
#include "base/font_info.h"
#include "group/group_layout.h"

// Every column record has this many cells, rows 0 to 5; the hold row is in the trailer.
inline constexpr int32_t kKeyFileRows = 6;
static_assert(kHoldRow == kKeyFileRows, "the trailer holds the rows after the column records");

// The group's options in the trailer, one bit each.
inline constexpr uint32_t kKeyFileScanCodes = 1;
inline constexpr uint32_t kKeyFileKnownOptions = kKeyFileScanCodes;

// What the trailer adds to a group: the hold cell of columns 1 to the last, in order, and the
// options. Read from a file without a trailer (or with one that is ignored): no hold cells,
// which stands for every hold cell empty, and no option.
struct KeyFileExtras {
  std::vector<std::string> holds;
  uint32_t options = 0;
  bool operator==(const KeyFileExtras&) const = default;
};

// What the writer stores: the grid font, the repeat text, and columns 1 to ColCount() - 1.
class KeyFileSource {
 public:
  virtual ~KeyFileSource() = default;
  virtual FontInfo Font() const = 0;
  virtual std::string RepeatText() const = 0;
  virtual int32_t ColCount() const = 0;
  virtual int32_t ColWidth(int32_t col) const = 0;
  virtual std::string Cell(int32_t col, int32_t row) const = 0;
  // A source that knows no holds or options writes none.
  virtual std::string HoldCell(int32_t /*col*/) const { return ""; }
  virtual uint32_t Options() const { return 0; }
};

// What the reader sets, in the order of the calls: that the signature matched, the font, the
// repeat text, the column count (at least 2), then each column from 1, and last the extras:
// the file's once every column was read, none when the file broke off before.
class KeyFileTarget {
 public:
  virtual ~KeyFileTarget() = default;
  // The file is a keystroke file: told before anything else is read, so that a target knows
  // it even when the rest of the file then fails to read.
  virtual void SignatureMatched() = 0;
  virtual void SetFont(const FontInfo& font) = 0;
  virtual void SetRepeatText(const std::string& text) = 0;
  // A count below 2 leaves no room for a step: the target then holds no steps, only the
  // title column and an insertion column as new.
  virtual void SetColCount(int32_t count) = 0;
  // A column's width and its cells from row 0: all six, or, in a column that the file ends or
  // breaks inside, those read before the break (maybe none), and the cells after them keep
  // their text. The views hold only during the call.
  virtual void SetColumn(int32_t col, int32_t width, std::span<const std::string_view> cells) = 0;
  // One hold cell for each column from 1 of the grid the count made, or none for all empty.
  // Also told, with none, when the read fails after the signature, before the error goes on:
  // what was read is this file's group, not the last one's with the holds and options of that.
  virtual void SetExtras(const KeyFileExtras& extras) = 0;
};

// Writes the whole file: with a trailer only when a hold cell is neither empty nor "0" or an
// option is on, so that every other group gives the file of the first layout byte for byte.
// The font's point size is taken at the screen's pixels per inch.
void WriteKeyFile(ByteSink& out, const KeyFileSource& source, int pixelsPerInch);

// Reads a file into target; returns whether its signature matched. A signature that differs
// changes nothing and gives false. Once it matched, target hears so before anything else is
// read; a file that ends early or holds a length or count its remaining bytes cannot hold
// throws std::runtime_error "Stream read error", with what was applied until then left
// applied and no extras. A trailer that is damaged or of another version is ignored as a whole, as
// any bytes after the last column; it never makes a read error. The font's height comes from its
// stored point size at the screen's pixels per inch.
bool ReadKeyFile(ByteSource& in, KeyFileTarget& target, int pixelsPerInch);
