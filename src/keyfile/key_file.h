// The keystroke file: a group's font, repeat text and every column after the title column,
// in a fixed little-endian layout behind a 21-byte signature. The writer reads the group
// through KeyFileSource; the reader applies what it reads to a KeyFileTarget piece by piece,
// so a file that ends early leaves what came before it applied (group_key_file.h joins both
// to the group document).
#pragma once

#include <cstdint>
#include <string>

#include "keyfile/byte_sink.h"
#include "keyfile/byte_source.h"
#include "base/font_info.h"
#include "group/group_layout.h"

// Every column has this many cells, rows 0 to 5.
inline constexpr int32_t kKeyFileRows = kStepRowCount;

// What the writer stores: the grid font, the repeat text, and columns 1 to ColCount() - 1.
class KeyFileSource {
 public:
  virtual ~KeyFileSource() = default;
  virtual FontInfo Font() const = 0;
  virtual std::string RepeatText() const = 0;
  virtual int32_t ColCount() const = 0;
  virtual int32_t ColWidth(int32_t col) const = 0;
  virtual std::string Cell(int32_t col, int32_t row) const = 0;
};

// What the reader sets, in the order of the calls: that the signature matched, the font, the
// repeat text, the column count (at least 2), then for each column from 1 its width and its
// cells in row order.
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
  virtual void SetColWidth(int32_t col, int32_t width) = 0;
  virtual void SetCell(int32_t col, int32_t row, const std::string& text) = 0;
};

// Writes the whole file. The font's point size is taken at the screen's pixels per inch.
void WriteKeyFile(ByteSink& out, const KeyFileSource& source, int pixelsPerInch);

// Reads a file into target; returns whether its signature matched. A signature that differs
// changes nothing and gives false. Once it matched, target hears so before anything else is
// read; a file that ends early or holds a length or count its remaining bytes cannot hold
// throws std::runtime_error "Stream read error", with what was applied until then left
// applied. The font's height comes from its stored point size at the screen's pixels per
// inch.
bool ReadKeyFile(ByteSource& in, KeyFileTarget& target, int pixelsPerInch);
