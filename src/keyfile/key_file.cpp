#include "keyfile/key_file.h"
#include "base/throw_user_error.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "base/utf8.h"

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

// The trailer: the magic and the version, then, in the sectioned form, sections to the end of
// the file, each a four-letter tag, the length of its body and the body. The first trailer
// (version 1) was one block instead: the length of its body, then the options and the hold
// cells, a count and each cell as a length and its bytes, the body exactly as long as it says.
// Readers of that form take no other version, so they ignore the sectioned one whole.
constexpr std::string_view kTrailerMagic{"SWXTRA\r\n", 8};
constexpr int32_t kBlockTrailerVersion = 1;
constexpr int32_t kSectionedVersion = 2;
constexpr int32_t kBlockScanCodesBit = 1;
constexpr size_t kTrailerHeadSize = kTrailerMagic.size() + 4;
constexpr size_t kSectionHeadSize = 4 + 4;

// A tag as its four letters lie in the file, read as a little-endian number.
constexpr int32_t Tag(const char (&letters)[5]) {
  return static_cast<int32_t>(uint32_t(uint8_t(letters[0])) | uint32_t(uint8_t(letters[1])) << 8 |
                              uint32_t(uint8_t(letters[2])) << 16 |
                              uint32_t(uint8_t(letters[3])) << 24);
}
// The options: pairs of an option's number and its value: the scan codes always, the playback
// options only where they differ from their defaults, so that every group the options before
// them could make is written as it was.
constexpr int32_t kOptionsTag = Tag("OPTS");
// One row after the column records': its row, the count of column records it was written for,
// then each cell that is not empty as its column, its length and its bytes, in rising column
// order. Most steps of a group leave such a row empty, so only the cells that hold a text are
// written.
constexpr int32_t kRowTag = Tag("XROW");
// The texts of the column records' cells that the ANSI code page cannot hold, as UTF-8: the
// count of column records it was written for, then each such cell as its column, its row and
// its text (a length and its bytes), in rising order of column and then row. Their records
// hold each text's ANSI form, which is what older copies show.
constexpr int32_t kTextsTag = Tag("UTF8");
// The face name as UTF-8, the whole body, when the code page cannot hold it.
constexpr int32_t kFaceTag = Tag("FACE");

// The options' numbers in the options section. A flag is 0 or 1; speed and variation are
// percentages.
constexpr int32_t kScanCodesOption = 1;
constexpr int32_t kUntilStoppedOption = 2;
constexpr int32_t kSpeedOption = 3;
constexpr int32_t kVariationOption = 4;
constexpr int32_t kStopOnFrontOption = 5;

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

// A length and the text's bytes.
void AppendText(std::string& bytes, std::string_view text) {
  AppendInt32(bytes, static_cast<int32_t>(text.size()));
  bytes += text;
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

// Whether every byte of text is ASCII, which every ANSI code page holds as itself: nearly every
// text, which then goes into the file and comes out of it with no conversion. Eight bytes at
// a time, the last eight again where the size is not a multiple of eight: the reader looks so
// at every column record.
bool IsAscii(std::string_view text) {
  constexpr uint64_t kHighBits = 0x8080808080808080;
  uint64_t bits = 0;
  const auto look = [&](size_t at) {
    uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    bits |= word;
  };
  if (text.size() < sizeof bits) {
    for (const char c : text) bits |= static_cast<unsigned char>(c);
  } else {
    for (size_t at = 0; at + sizeof bits <= text.size(); at += sizeof bits) look(at);
    look(text.size() - sizeof bits);
  }
  return (bits & kHighBits) == 0;
}

std::string AnsiOf(const std::string& text, const AnsiCodePage& ansi) {
  return IsAscii(text) ? text : ansi.ToAnsi(text);
}

// The texts that the first layout's fields cannot hold, gathered as the fields are written,
// for the trailer: the face name, or empty, and the cells as they lie in the texts section
// after its count.
struct LostTexts {
  std::string face;
  std::string cells;
  bool Empty() const { return face.empty() && cells.empty(); }
};

// Whether the ANSI form of text does not give text back. Text that is not UTF-8 has no
// characters to keep beside the form, which then is all there is of it.
bool IsLost(const std::string& text, std::string_view legacy, const AnsiCodePage& ansi) {
  return !IsAscii(text) && ansi.FromAnsi(legacy) != text && IsUtf8(text);
}

std::string FontBlock(const FontInfo& font, int pixelsPerInch, const AnsiCodePage& ansi,
                      LostTexts& lost) {
  std::string block(kFontBlockSize, '\0');
  block[kCharsetAt] = static_cast<char>(font.charset);
  PutInt32(block, kColorAt, font.color);
  PutInt32(block, kHeightAt, font.height);
  const std::string name = AnsiOf(font.name, ansi);
  PutShortString(block, kNameAt, name, kMaxNameLength);
  // A name whose ANSI form the field cuts is read as cut, as it always was: no text in the
  // trailer stands for a field that does not hold its whole ANSI form.
  if (name.size() <= kMaxNameLength && IsLost(font.name, name, ansi)) lost.face = font.name;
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

std::string Header(const KeyFileSource& source, int pixelsPerInch, const AnsiCodePage& ansi,
                   LostTexts& lost) {
  std::string header(kSignature);
  header += FontBlock(source.Font(), pixelsPerInch, ansi, lost);
  std::string repeat(kRepeatFieldSize, '\0');
  PutShortString(repeat, 0, AnsiOf(source.RepeatText(), ansi), kMaxRepeatLength);
  header += repeat;
  AppendInt32(header, source.ColCount());
  return header;
}

// A column's record, its cells in the code page; the texts of those that the code page loses
// go to lost.
std::string ColumnRecord(const KeyFileSource& source, int32_t col, const AnsiCodePage& ansi,
                         LostTexts& lost) {
  std::string record;
  AppendInt32(record, source.ColWidth(col));
  for (int32_t row = 0; row < kKeyFileRows; ++row) {
    const std::string cell = source.Cell(col, row);
    if (IsAscii(cell)) {
      AppendText(record, cell);
      continue;
    }
    const std::string legacy = ansi.ToAnsi(cell);
    AppendText(record, legacy);
    if (!IsLost(cell, legacy, ansi)) continue;
    AppendInt32(lost.cells, col);
    AppendInt32(lost.cells, row);
    AppendText(lost.cells, cell);
  }
  return record;
}

// Whether a cell of a row after the column records' says more than an empty one: a hold of 0
// is no hold.
bool SaysSomething(int32_t row, std::string_view text) {
  return !text.empty() && !(row == kHoldRow && text == "0");
}

bool NeedsTrailer(const KeyFileSource& source) {
  if (source.Options() != KeyFileOptions{}) return true;
  for (int32_t row = kKeyFileRows; row < kStepRowCount; ++row) {
    for (int32_t col = 1; col < source.ColCount(); ++col) {
      if (SaysSomething(row, source.ExtraCell(col, row))) return true;
    }
  }
  return false;
}

// Opens a section at the end of bytes: its tag and room for its length, which EndSection sets
// once the body follows. Returns where the section starts.
size_t BeginSection(std::string& bytes, int32_t tag) {
  const size_t at = bytes.size();
  AppendInt32(bytes, tag);
  AppendInt32(bytes, 0);
  return at;
}

void EndSection(std::string& bytes, size_t at) {
  PutInt32(bytes, at + 4, static_cast<int32_t>(bytes.size() - at - kSectionHeadSize));
}

void AppendOptions(std::string& bytes, const KeyFileOptions& options) {
  const PlaybackOptions& playback = options.playback;
  const PlaybackOptions defaults;
  const struct {
    int32_t number;
    int32_t value;
    bool written;
  } pairs[] = {
      {kScanCodesOption, options.scanCodes, true},
      {kUntilStoppedOption, playback.untilStopped, playback.untilStopped != defaults.untilStopped},
      {kSpeedOption, playback.speedPercent, playback.speedPercent != defaults.speedPercent},
      {kVariationOption, playback.variationPercent,
       playback.variationPercent != defaults.variationPercent},
      {kStopOnFrontOption, playback.stopOnFrontChange,
       playback.stopOnFrontChange != defaults.stopOnFrontChange},
  };
  const size_t at = BeginSection(bytes, kOptionsTag);
  for (const auto& pair : pairs) {
    if (!pair.written) continue;
    AppendInt32(bytes, pair.number);
    AppendInt32(bytes, pair.value);
  }
  EndSection(bytes, at);
}

// The row's section, or nothing when none of its cells holds a text.
void AppendRow(std::string& bytes, const KeyFileSource& source, int32_t row) {
  const int32_t columns = std::max(source.ColCount() - 1, 0);
  const size_t at = BeginSection(bytes, kRowTag);
  AppendInt32(bytes, row);
  AppendInt32(bytes, columns);
  const size_t cellsAt = bytes.size();
  for (int32_t col = 1; col <= columns; ++col) {
    const std::string cell = source.ExtraCell(col, row);
    if (cell.empty()) continue;
    AppendInt32(bytes, col);
    AppendText(bytes, cell);
  }
  if (bytes.size() == cellsAt) {
    bytes.resize(at);
  } else {
    EndSection(bytes, at);
  }
}

std::string Trailer(const KeyFileSource& source, const LostTexts& lost) {
  std::string trailer(kTrailerMagic);
  AppendInt32(trailer, kSectionedVersion);
  AppendOptions(trailer, source.Options());
  if (!lost.face.empty()) {
    const size_t at = BeginSection(trailer, kFaceTag);
    trailer += lost.face;
    EndSection(trailer, at);
  }
  for (int32_t row = kKeyFileRows; row < kStepRowCount; ++row) AppendRow(trailer, source, row);
  if (!lost.cells.empty()) {
    const size_t at = BeginSection(trailer, kTextsTag);
    AppendInt32(trailer, std::max(source.ColCount() - 1, 0));
    trailer += lost.cells;
    EndSection(trailer, at);
  }
  return trailer;
}

// Reads a section's body front to back; each read fails, and reads nothing, when the body
// ends before what it asks for.
class BodyReader {
 public:
  explicit BodyReader(std::string_view body) : body_(body) {}
  bool AtEnd() const { return at_ == body_.size(); }
  bool Int32(int32_t& value) {
    if (body_.size() - at_ < 4) return false;
    value = Int32At(body_, at_);
    at_ += 4;
    return true;
  }
  // A length, then that many bytes.
  bool Text(std::string_view& text) {
    if (body_.size() - at_ < 4) return false;
    const int32_t length = Int32At(body_, at_);
    if (length < 0 || static_cast<size_t>(length) > body_.size() - at_ - 4) return false;
    text = body_.substr(at_ + 4, static_cast<size_t>(length));
    at_ += 4 + static_cast<size_t>(length);
    return true;
  }

 private:
  std::string_view body_;
  size_t at_ = 0;
};

// Sets the option that number names; a number this reader does not know, or a flag that is
// neither 0 nor 1, changes nothing: the option is then not one it can read. A percentage out of
// range is read as the nearest that the option allows.
void SetOption(KeyFileOptions& options, int32_t number, int32_t value) {
  const bool flag = value == 0 || value == 1;
  PlaybackOptions& playback = options.playback;
  switch (number) {
    case kScanCodesOption:
      if (flag) options.scanCodes = value == 1;
      break;
    case kUntilStoppedOption:
      if (flag) playback.untilStopped = value == 1;
      break;
    case kSpeedOption:
      playback.speedPercent = NearestSpeed(value);
      break;
    case kVariationOption:
      playback.variationPercent = NearestVariation(value);
      break;
    case kStopOnFrontOption:
      if (flag) playback.stopOnFrontChange = value == 1;
      break;
  }
}

// The options section into extras, which keep their options when it is damaged.
void ReadOptions(std::string_view body, KeyFileExtras& extras) {
  if (body.size() % 8 != 0) return;
  BodyReader in(body);
  KeyFileOptions options;
  int32_t number = 0;
  int32_t value = 0;
  while (in.Int32(number) && in.Int32(value)) SetOption(options, number, value);
  extras.options = options;
}

// A row section into extras, for a file of that many column records; extras keep that row as
// it was when the section is damaged. A row this reader does not know is skipped.
void ReadRow(std::string_view body, int32_t columns, KeyFileExtras& extras) {
  BodyReader in(body);
  int32_t row = 0;
  int32_t count = 0;
  if (!in.Int32(row) || !in.Int32(count) || count != columns) return;
  if (row < kKeyFileRows || row >= kStepRowCount) return;
  std::vector<KeyFileCell> cells;
  int32_t last = 0;
  while (!in.AtEnd()) {
    int32_t col = 0;
    std::string_view text;
    if (!in.Int32(col) || col <= last || col > columns || !in.Text(text)) return;
    last = col;
    if (!text.empty()) cells.push_back({col, std::string(text)});
  }
  extras.rows[static_cast<size_t>(row - kKeyFileRows)] = std::move(cells);
}

// The first layout's text as the reader takes it, from the code page to UTF-8. It keeps the
// file's bytes of the fields that the target does not get as they are: the face name, and
// each cell with a byte past ASCII. A text in the trailer stands for its field only while the
// field holds what the writer put there, the text's ANSI form: an older copy that changed the
// field has the last word.
class LegacyReader {
 public:
  explicit LegacyReader(const AnsiCodePage& ansi) : ansi_(ansi) {}

  std::string Face(std::string_view legacy) {
    face_ = std::string(legacy);
    return Text(legacy);
  }
  std::string Text(std::string_view legacy) const {
    return IsAscii(legacy) ? std::string(legacy) : ansi_.FromAnsi(legacy);
  }

  // Makes a column's cells, views of the file's bytes, views of their UTF-8 text, which hold
  // until the next call.
  void Convert(int32_t col, std::span<std::string_view> cells) {
    for (size_t row = 0; row < cells.size(); ++row) {
      std::string_view& cell = cells[row];
      if (IsAscii(cell)) continue;
      kept_.push_back({col, static_cast<int32_t>(row), std::string(cell)});
      converted_[row] = ansi_.FromAnsi(cell);
      cell = converted_[row];
    }
  }

  bool StandsForFace(std::string_view text) const { return ansi_.ToAnsi(text) == face_; }
  // A cell whose record held ASCII went to target as it was, and target still holds it.
  bool StandsForCell(int32_t col, int32_t row, std::string_view text,
                     const KeyFileTarget& target) const {
    const std::string form = ansi_.ToAnsi(text);
    const auto kept = std::lower_bound(kept_.begin(), kept_.end(), KeyFileText{col, row, {}},
                                       [](const KeyFileText& a, const KeyFileText& b) {
                                         return a.col < b.col || (a.col == b.col && a.row < b.row);
                                       });
    if (kept != kept_.end() && kept->col == col && kept->row == row) return form == kept->text;
    return target.CellHolds(col, row, form);
  }

 private:
  const AnsiCodePage& ansi_;
  std::string face_;
  // The file's bytes of the cells that were converted, in the file's order.
  std::vector<KeyFileText> kept_;
  std::array<std::string, kKeyFileRows> converted_;
};

// The texts section into extras, for a file of that many column records; extras keep their
// texts when it is damaged. A text whose cell holds another ANSI form is not the cell's.
void ReadTexts(std::string_view body, int32_t columns, const LegacyReader& legacy,
               const KeyFileTarget& target, KeyFileExtras& extras) {
  BodyReader in(body);
  int32_t count = 0;
  if (!in.Int32(count) || count != columns) return;
  std::vector<KeyFileText> texts;
  int64_t last = -1;
  while (!in.AtEnd()) {
    int32_t col = 0;
    int32_t row = 0;
    std::string_view text;
    if (!in.Int32(col) || !in.Int32(row) || !in.Text(text)) return;
    if (col < 1 || col > columns || row < 0 || row >= kKeyFileRows || !IsUtf8(text)) return;
    const int64_t place = int64_t{col} * kKeyFileRows + row;
    if (place <= last) return;
    last = place;
    if (legacy.StandsForCell(col, row, text, target))
      texts.push_back({col, row, std::string(text)});
  }
  extras.texts = std::move(texts);
}

void ReadFace(std::string_view body, const LegacyReader& legacy, KeyFileExtras& extras) {
  if (IsUtf8(body) && legacy.StandsForFace(body)) extras.fontName = std::string(body);
}

// The body of the first trailer into extras, for a group of that many column records; extras
// stay as they were when it is damaged in any way.
void ReadBlock(std::string_view body, int32_t columns, KeyFileExtras& extras) {
  BodyReader in(body);
  int32_t options = 0;
  int32_t count = 0;
  if (!in.Int32(options) || !in.Int32(count) || count != columns) return;
  std::vector<KeyFileCell> holds;
  for (int32_t col = 1; col <= columns; ++col) {
    std::string_view text;
    if (!in.Text(text)) return;
    if (!text.empty()) holds.push_back({col, std::string(text)});
  }
  if (!in.AtEnd()) return;
  extras.rows[kHoldRow - kKeyFileRows] = std::move(holds);
  extras.options.scanCodes = (options & kBlockScanCodesBit) != 0;
}

[[noreturn]] void ThrowReadError() {
  ThrowUserError("Stream read error");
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
bool ReadBufferedColumn(BlockReader& in, KeyFileTarget& target, LegacyReader& legacy, int32_t col,
                        ColumnCells& cells) {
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
  // The whole record at once, its lengths too: nearly every record is ASCII.
  if (!IsAscii(std::string_view(start + 4, at - 4))) legacy.Convert(col, cells);
  target.SetColumn(col, width, cells);
  in.Skip(at);
  return true;
}

// A column record: the width, then each cell as a length and its bytes. The target gets the
// column in one call once its cells are read; a column that the file ends or breaks inside
// gives it what was read before the break, and then the read error. A length is checked
// against the rest of the file before anything is read for it.
void ReadColumn(BlockReader& in, KeyFileTarget& target, LegacyReader& legacy, int32_t col,
                ColumnCells& cells) {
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
  const std::span readCells(cells.data(), static_cast<size_t>(rows));
  legacy.Convert(col, readCells);
  target.SetColumn(col, width, readCells);
  if (rows < kKeyFileRows) ThrowReadError();
  in.Skip(read);
}

// The sections after the sectioned trailer's head, each into extras: a damaged one leaves
// extras as they were, and one whose length runs past the end ends them.
void ReadSections(BlockReader& in, int32_t columns, const LegacyReader& legacy,
                  const KeyFileTarget& target, KeyFileExtras& extras) {
  while (in.Remaining() >= kSectionHeadSize) {
    const int32_t tag = in.Int32();
    const int32_t length = in.Int32();
    if (length < 0 || static_cast<uint64_t>(length) > in.Remaining()) return;
    const std::string body = in.Bytes(static_cast<size_t>(length));
    if (tag == kOptionsTag) {
      ReadOptions(body, extras);
    } else if (tag == kRowTag) {
      ReadRow(body, columns, extras);
    } else if (tag == kTextsTag) {
      ReadTexts(body, columns, legacy, target, extras);
    } else if (tag == kFaceTag) {
      ReadFace(body, legacy, extras);
    }
  }
}

// The extras after the last column, for a file of that many column records: the trailer's,
// from as much of it as reads. Never throws: whatever follows the columns cannot make the file
// unreadable.
KeyFileExtras ReadExtras(BlockReader& in, int32_t columns, const LegacyReader& legacy,
                         const KeyFileTarget& target) {
  KeyFileExtras extras;
  if (in.Remaining() < kTrailerHeadSize) return extras;
  const std::string head = in.Bytes(kTrailerHeadSize);
  if (std::string_view(head).substr(0, kTrailerMagic.size()) != kTrailerMagic) return extras;
  const int32_t version = Int32At(head, kTrailerMagic.size());
  if (version == kSectionedVersion) {
    ReadSections(in, columns, legacy, target, extras);
  } else if (version == kBlockTrailerVersion && in.Remaining() >= 4) {
    const int32_t length = in.Int32();
    if (length >= 0 && static_cast<uint64_t>(length) <= in.Remaining()) {
      ReadBlock(in.Bytes(static_cast<size_t>(length)), columns, extras);
    }
  }
  return extras;
}

// The font, the repeat text, the column count and the columns; returns the number of column
// records, for which the trailer after them may hold cells.
int32_t ReadGroup(BlockReader& in, KeyFileTarget& target, LegacyReader& legacy, int pixelsPerInch) {
  FontInfo font = FontOfBlock(in.Bytes(kFontBlockSize), pixelsPerInch);
  font.name = legacy.Face(font.name);
  target.SetFont(font);
  target.SetRepeatText(legacy.Text(ShortStringAt(in.Bytes(kRepeatFieldSize), 0, kMaxRepeatLength)));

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
    if (!ReadBufferedColumn(in, target, legacy, col, cells))
      ReadColumn(in, target, legacy, col, cells);
  }
  return count - 1;
}

}  // namespace

void WriteKeyFile(ByteSink& out, const KeyFileSource& source, int pixelsPerInch,
                  const AnsiCodePage& ansi) {
  LostTexts lost;
  out.Write(Header(source, pixelsPerInch, ansi, lost));
  const int32_t count = source.ColCount();
  for (int32_t col = 1; col < count; ++col) out.Write(ColumnRecord(source, col, ansi, lost));
  if (NeedsTrailer(source) || !lost.Empty()) out.Write(Trailer(source, lost));
}

bool ReadKeyFile(ByteSource& source, KeyFileTarget& target, int pixelsPerInch,
                 const AnsiCodePage& ansi) {
  BlockReader in(source);
  if (in.Bytes(kSignature.size()) != kSignature) return false;
  target.SignatureMatched();
  LegacyReader legacy(ansi);
  int32_t columns = 0;
  try {
    columns = ReadGroup(in, target, legacy, pixelsPerInch);
  } catch (...) {
    // From the signature on the target holds this file's group, as far as it was read: the
    // holds and options of the group before it must not stay behind with its cells.
    target.SetExtras(KeyFileExtras{});
    throw;
  }
  target.SetExtras(ReadExtras(in, columns, legacy, target));
  return true;
}
