#include "keyfile/key_file.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

// A length byte and the 20 characters of the version text, which ends with three blanks.
constexpr std::string_view kSignature{"\024Strokewright V2.0   ", 21};

// The font block: the font's fields as a plain record lays them out, numbers on 4-byte
// boundaries counted from the block's start, the face name as a length byte and 255 bytes.
constexpr size_t kFontBlockSize = 280;
constexpr size_t kCharsetAt = 0;
constexpr size_t kColorAt = 4;
constexpr size_t kHeightAt = 8;
constexpr size_t kNameAt = 12;
constexpr size_t kMaxNameLength = 255;
constexpr size_t kPitchAt = 268;
constexpr size_t kSizeAt = 272;
constexpr size_t kStyleAt = 276;
constexpr uint8_t kStyleBits = 0x0F;  // bold, italic, underline, strike-out

// The repeat field: a length byte and 8 characters.
constexpr size_t kRepeatFieldSize = 9;
constexpr size_t kMaxRepeatLength = 8;

// The trailer: the magic, the version and the length of the body, then the body: the options
// and the hold cells, a count and each cell as a length and its bytes. The body must be
// exactly as long as the trailer says.
constexpr std::string_view kTrailerMagic{"SWXTRA\r\n", 8};
constexpr int32_t kTrailerVersion = 1;
constexpr size_t kTrailerHeadSize = kTrailerMagic.size() + 4 + 4;

// A column record is at least a width and six empty cells' lengths.
constexpr uint64_t kMinRecordSize = 4 + kKeyFileRows * 4;

void PutInt32(std::string& bytes, size_t at, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(bits >> (8 * i));
}

void AppendInt32(std::string& bytes, int32_t value) {
  bytes.resize(bytes.size() + 4);
  PutInt32(bytes, bytes.size() - 4, value);
}

int32_t Int32At(std::string_view bytes, size_t at) {
  uint32_t bits = 0;
  for (size_t i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(uint8_t(bytes[at + i])) << (8 * i);
  return static_cast<int32_t>(bits);
}

// A length byte followed by the text, cut to maxLength; the bytes after the text stay zero.
void PutShortString(std::string& bytes, size_t at, std::string_view text, size_t maxLength) {
  text = text.substr(0, maxLength);
  bytes[at] = static_cast<char>(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + at + 1);
}

std::string ShortStringAt(std::string_view bytes, size_t at, size_t maxLength) {
  const size_t length = std::min<size_t>(uint8_t(bytes[at]), maxLength);
  return std::string(bytes.substr(at + 1, length));
}

std::string FontBlock(const FontInfo& font, int pixelsPerInch) {
  std::string block(kFontBlockSize, '\0');
  block[kCharsetAt] = static_cast<char>(font.charset);
  PutInt32(block, kColorAt, font.color);
  PutInt32(block, kHeightAt, font.height);
  PutShortString(block, kNameAt, font.name, kMaxNameLength);
  block[kPitchAt] = static_cast<char>(font.pitch);
  PutInt32(block, kSizeAt, PointSizeOf(font.height, pixelsPerInch));
  block[kStyleAt] = static_cast<char>(font.style);
  return block;
}

FontInfo FontOfBlock(std::string_view block, int pixelsPerInch) {
  FontInfo font;
  font.charset = uint8_t(block[kCharsetAt]);
  font.color = Int32At(block, kColorAt);
  font.name = ShortStringAt(block, kNameAt, kMaxNameLength);
  font.pitch = uint8_t(block[kPitchAt]);
  // The stored pixel height is the writer's screen's; the point size decides the height on
  // this screen, so the text keeps its size in points.
  font.height = HeightOfPointSize(Int32At(block, kSizeAt), pixelsPerInch);
  font.style = uint8_t(block[kStyleAt]) & kStyleBits;
  return font;
}

std::string Header(const KeyFileSource& source, int pixelsPerInch) {
  std::string header(kSignature);
  header += FontBlock(source.Font(), pixelsPerInch);
  std::string repeat(kRepeatFieldSize, '\0');
  PutShortString(repeat, 0, source.RepeatText(), kMaxRepeatLength);
  header += repeat;
  AppendInt32(header, source.ColCount());
  return header;
}

std::string ColumnRecord(const KeyFileSource& source, int32_t col) {
  std::string record;
  AppendInt32(record, source.ColWidth(col));
  for (int32_t row = 0; row < kKeyFileRows; ++row) {
    const std::string cell = source.Cell(col, row);
    AppendInt32(record, static_cast<int32_t>(cell.size()));
    record += cell;
  }
  return record;
}

bool NeedsTrailer(const KeyFileSource& source) {
  if ((source.Options() & kKeyFileKnownOptions) != 0) return true;
  for (int32_t col = 1; col < source.ColCount(); ++col) {
    const std::string hold = source.HoldCell(col);
    if (!hold.empty() && hold != "0") return true;
  }
  return false;
}

std::string Trailer(const KeyFileSource& source) {
  std::string body;
  AppendInt32(body, static_cast<int32_t>(source.Options() & kKeyFileKnownOptions));
  const int32_t holds = std::max(source.ColCount() - 1, 0);
  AppendInt32(body, holds);
  for (int32_t col = 1; col <= holds; ++col) {
    const std::string hold = source.HoldCell(col);
    AppendInt32(body, static_cast<int32_t>(hold.size()));
    body += hold;
  }
  std::string trailer(kTrailerMagic);
  AppendInt32(trailer, kTrailerVersion);
  AppendInt32(trailer, static_cast<int32_t>(body.size()));
  return trailer + body;
}

// The body of a trailer of this version, for a group of holdCount steps; nullopt when it is
// damaged in any way.
std::optional<KeyFileExtras> ExtrasOfBody(std::string_view body, int32_t holdCount) {
  size_t at = 0;
  const auto int32 = [&]() -> std::optional<int32_t> {
    if (body.size() - at < 4) return std::nullopt;
    at += 4;
    return Int32At(body, at - 4);
  };
  KeyFileExtras extras;
  const auto options = int32();
  const auto count = int32();
  if (!options || !count || *count != holdCount) return std::nullopt;
  extras.options = static_cast<uint32_t>(*options) & kKeyFileKnownOptions;
  for (int32_t i = 0; i < holdCount; ++i) {
    const auto length = int32();
    if (!length || *length < 0 || static_cast<size_t>(*length) > body.size() - at) {
      return std::nullopt;
    }
    extras.holds.emplace_back(body.substr(at, static_cast<size_t>(*length)));
    at += static_cast<size_t>(*length);
  }
  if (at != body.size()) return std::nullopt;
  return extras;
}

[[noreturn]] void ThrowReadError() {
  throw std::runtime_error("Stream read error");
}

// The source taken in blocks: a file holds seven fields for every step, and a call to the
// source for each is a system call for each when the source is a file. The bytes ahead of the
// read position can be made to lie together in the buffer, so that a whole column is parsed
// where it lies, without a copy of each cell.
class BlockReader {
 public:
  explicit BlockReader(ByteSource& in) : in_(in), sourceLeft_(in.Remaining()) {}

  // Makes the next count bytes readable together at Data(); false when the source ends before
  // them. Data() may move: keep offsets from it across a call, not pointers.
  bool Ensure(size_t count) { return Buffered() >= count || Refill(count); }

  const char* Data() const { return buffer_.get() + position_; }
  void Skip(size_t count) { position_ += count; }
  // The bytes readable at Data() without reading the source.
  size_t Buffered() const { return end_ - position_; }

  // The next count bytes; throws when the source ends before them.
  std::string Bytes(size_t count) {
    if (!Ensure(count)) ThrowReadError();
    std::string bytes(Data(), count);
    Skip(count);
    return bytes;
  }

  int32_t Int32() {
    if (!Ensure(4)) ThrowReadError();
    const int32_t value = Int32At(std::string_view(Data(), 4), 0);
    Skip(4);
    return value;
  }

  // The bytes between the read position and the end of the source.
  uint64_t Remaining() const { return Buffered() + sourceLeft_; }

 private:
  static constexpr size_t kBlockSize = 64 * 1024;

  // Moves the unread bytes to the front of the buffer, grown when count needs it, and reads
  // behind them until count bytes are there or the source ends.
  bool Refill(size_t count) {
    const size_t buffered = Buffered();
    if (capacity_ < count || position_ + count > capacity_) {
      const size_t capacity = std::max({capacity_, count, kBlockSize});
      if (capacity != capacity_) {
        auto grown = std::make_unique_for_overwrite<char[]>(capacity);
        std::copy_n(Data(), buffered, grown.get());
        buffer_ = std::move(grown);
        capacity_ = capacity;
      } else {
        std::copy_n(Data(), buffered, buffer_.get());
      }
      position_ = 0;
      end_ = buffered;
    }
    while (Buffered() < count) {
      const size_t got = in_.Read(buffer_.get() + end_, capacity_ - end_);
      sourceLeft_ = in_.Remaining();
      if (got == 0) return false;
      end_ += got;
    }
    return true;
  }

  ByteSource& in_;
  // What the source said it had left after the last read: asked once a block, not per field.
  uint64_t sourceLeft_;
  std::unique_ptr<char[]> buffer_;
  size_t capacity_ = 0;
  size_t position_ = 0;
  size_t end_ = 0;
};

// The cells of a column as the target gets them: made once for all the columns of a file, as
// clearing them for each of a long group's columns costs more than reading its lengths.
using ColumnCells = std::array<std::string_view, kKeyFileRows>;

// A column that lies whole in the buffer, as all but the few that a block's end cuts do, read
// where it lies and given to the target; false, with nothing read, for any other column,
// which ReadColumn then reads. A cell longer than the buffered bytes, or of a negative
// length, is left to ReadColumn too, to tell a long cell from a damaged one.
bool ReadBufferedColumn(BlockReader& in, KeyFileTarget& target, int32_t col, ColumnCells& cells) {
  const char* const start = in.Data();
  const size_t buffered = in.Buffered();
  if (buffered < kMinRecordSize) return false;
  const int32_t width = Int32At(std::string_view(start, 4), 0);
  size_t at = 4;
  for (std::string_view& cell : cells) {
    if (buffered - at < 4) return false;
    const int32_t length = Int32At(std::string_view(start + at, 4), 0);
    at += 4;
    if (length < 0 || static_cast<size_t>(length) > buffered - at) return false;
    cell = std::string_view(start + at, static_cast<size_t>(length));
    at += static_cast<size_t>(length);
  }
  target.SetColumn(col, width, cells);
  in.Skip(at);
  return true;
}

// A column record: the width, then each cell as a length and its bytes. The target gets the
// column in one call once its cells are read; a column that the file ends or breaks inside
// gives it what was read before the break, and then the read error. A length is checked
// against the rest of the file before anything is read for it.
void ReadColumn(BlockReader& in, KeyFileTarget& target, int32_t col, ColumnCells& cells) {
  const int32_t width = in.Int32();
  struct Span {
    size_t at;
    size_t length;
  };
  // Only the spans of the rows read are set and used.
  std::array<Span, kKeyFileRows> spans;
  // The bytes of the column read so far after its width.
  size_t read = 0;
  int32_t rows = 0;
  for (; rows < kKeyFileRows; ++rows) {
    if (!in.Ensure(read + 4)) break;
    const int32_t length = Int32At(std::string_view(in.Data() + read, 4), 0);
    read += 4;
    if (length < 0 || static_cast<uint64_t>(length) > in.Remaining() - read) break;
    if (!in.Ensure(read + static_cast<size_t>(length))) break;
    spans[rows] = {read, static_cast<size_t>(length)};
    read += static_cast<size_t>(length);
  }
  for (int32_t row = 0; row < rows; ++row)
    cells[row] = {in.Data() + spans[row].at, spans[row].length};
  target.SetColumn(col, width, std::span(cells.data(), static_cast<size_t>(rows)));
  if (rows < kKeyFileRows) ThrowReadError();
  in.Skip(read);
}

// The extras after the last column: the trailer's when it is whole and of this version, else
// none. Never throws: whatever follows the columns cannot make the file unreadable.
KeyFileExtras ReadExtras(BlockReader& in, int32_t holdCount) {
  const KeyFileExtras none;
  if (in.Remaining() < kTrailerHeadSize) return none;
  const std::string head = in.Bytes(kTrailerHeadSize);
  if (std::string_view(head).substr(0, kTrailerMagic.size()) != kTrailerMagic) return none;
  const int32_t version = Int32At(head, kTrailerMagic.size());
  const int32_t length = Int32At(head, kTrailerMagic.size() + 4);
  if (version != kTrailerVersion || length < 0 || static_cast<uint64_t>(length) > in.Remaining()) {
    return none;
  }
  return ExtrasOfBody(in.Bytes(static_cast<size_t>(length)), holdCount).value_or(none);
}

// The font, the repeat text, the column count and the columns; returns the number of steps,
// for which the trailer after them may hold holds.
int32_t ReadGroup(BlockReader& in, KeyFileTarget& target, int pixelsPerInch) {
  target.SetFont(FontOfBlock(in.Bytes(kFontBlockSize), pixelsPerInch));
  target.SetRepeatText(ShortStringAt(in.Bytes(kRepeatFieldSize), 0, kMaxRepeatLength));

  const int32_t count = in.Int32();
  if (count < 2) {
    // The one column the target then has is new: its hold stays empty, options may be set.
    target.SetColCount(count);
    return 0;
  }
  // Checked before the grid grows, so a damaged count cannot make it take all memory.
  if (static_cast<uint64_t>(count - 1) * kMinRecordSize > in.Remaining()) ThrowReadError();
  target.SetColCount(count);
  ColumnCells cells;
  for (int32_t col = 1; col < count; ++col) {
    if (!ReadBufferedColumn(in, target, col, cells)) ReadColumn(in, target, col, cells);
  }
  return count - 1;
}

}  // namespace

void WriteKeyFile(ByteSink& out, const KeyFileSource& source, int pixelsPerInch) {
  out.Write(Header(source, pixelsPerInch));
  const int32_t count = source.ColCount();
  for (int32_t col = 1; col < count; ++col) out.Write(ColumnRecord(source, col));
  if (NeedsTrailer(source)) out.Write(Trailer(source));
}

bool ReadKeyFile(ByteSource& source, KeyFileTarget& target, int pixelsPerInch) {
  BlockReader in(source);
  if (in.Bytes(kSignature.size()) != kSignature) return false;
  target.SignatureMatched();
  int32_t holdCount = 0;
  try {
    holdCount = ReadGroup(in, target, pixelsPerInch);
  } catch (...) {
    // From the signature on the target holds this file's group, as far as it was read: the
    // holds and options of the group before it must not stay behind with its cells.
    target.SetExtras(KeyFileExtras{});
    throw;
  }
  target.SetExtras(ReadExtras(in, holdCount));
  return true;
}
