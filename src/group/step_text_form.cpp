#include "group/step_text_form.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/small_copy.h"
#include "base/throw_user_error.h"
#include "base/utf8.h"
#include "group/text_mode.h"

namespace {

// The rows that the readable form writes as words, with the text a new step has there (left
// out) and, for a word that may stand alone, the text it stands for.
struct RowWord {
  std::string_view word;
  StepRow row;
  std::string_view usual;
  std::string_view alone;  // empty: the word always takes a value
};

constexpr RowWord kRowWords[] = {
    {"shift", kShiftRow, "0", "1"},
    {"ctrl", kCtrlRow, "0", "1"},
    {"alt", kAltRow, "0", "1"},
    {"pause", kTimeRow, "0", ""},
    {"hold", kHoldRow, "", ""},
    {"type", kTypeTextRow, TextModeCell(TextMode::kPaste), TextModeCell(TextMode::kType)},
};

constexpr std::string_view kHeaderWords = "Strokewright steps";
constexpr std::string_view kTextVersion = "1";

constexpr std::string_view kSignature{"Strokewright steps\0", 19};
constexpr uint32_t kBytesVersion = 1;
// A step's least size in the private form: its width and a length for each cell.
constexpr size_t kMinStepBytes = 4 + 4 * kStepRowCount;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// Printable ASCII other than the blank, the quote and the backslash: a cell of only these,
// not empty, needs no quotes.
bool IsPlainByte(unsigned char c) {
  return c > 0x20 && c < 0x7F && c != '"' && c != '\\';
}

bool IsPlainCell(std::string_view cell) {
  if (cell.empty()) return false;
  for (const char c : cell) {
    if (!IsPlainByte(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Characters that an editor may drop or take for a line break, beside the control
// characters: the C1 controls (U+0085 ends a line in some programs), the line and paragraph
// separators and the byte order mark.
bool IsFragile(char32_t point) {
  return (point >= 0x80 && point <= 0x9F) || point == 0x2028 || point == 0x2029 || point == 0xFEFF;
}

void AppendHexByte(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

void AppendCell(std::string& out, std::string_view cell) {
  if (IsPlainCell(cell)) {
    out += cell;
    return;
  }
  out += '"';
  for (size_t at = 0; at < cell.size();) {
    // Runs of plain bytes and blanks, most of any text, go over at once.
    size_t run = at;
    while (run < cell.size() &&
           (IsPlainByte(static_cast<unsigned char>(cell[run])) || cell[run] == ' '))
      ++run;
    out.append(cell.data() + at, run - at);
    at = run;
    if (at == cell.size()) break;
    const auto byte = static_cast<unsigned char>(cell[at]);
    switch (byte) {
      case '"':
        out += "\\\"";
        ++at;
        continue;
      case '\\':
        out += "\\\\";
        ++at;
        continue;
      case '\r':
        out += "\\r";
        ++at;
        continue;
      case '\n':
        out += "\\n";
        ++at;
        continue;
      case '\t':
        out += "\\t";
        ++at;
        continue;
    }
    if (byte < 0x80) {  // another control character, or DEL
      AppendHexByte(out, byte);
      ++at;
      continue;
    }
    const size_t from = at;
    const char32_t point = NextCodePoint(cell, at);
    // Every character past ASCII takes two bytes or more: one byte is one that is not UTF-8.
    if (at - from == 1 || IsFragile(point)) {
      for (size_t i = from; i < at; ++i) AppendHexByte(out, static_cast<unsigned char>(cell[i]));
    } else {
      out.append(cell.data() + from, at - from);
    }
  }
  out += '"';
}

// Ends a read with "Line N: " and what, then piece (cut to some 30 bytes, between
// characters), then after: one place that makes the message, so that the many refusals cost
// the program little.
[[noreturn]] void Fail(int line, std::string_view what, std::string_view piece = {},
                       std::string_view after = {}) {
  constexpr size_t kMostShown = 30;
  std::string text = "Line " + std::to_string(line) + ": ";
  text += what;
  if (piece.size() > kMostShown) {
    size_t end = kMostShown;
    while (end > 0 && (static_cast<unsigned char>(piece[end]) & 0xC0) == 0x80) --end;
    text += piece.substr(0, end);
    text += "...";
  } else {
    text += piece;
  }
  text += after;
  ThrowUserError(text);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Fills an empty CopiedSteps cell by cell: each cell's text is put, then EndCell; Finish ends.
// The text and the cells' ends grow in room made ahead, written through pointers of its own,
// so that a cell of a byte or two, as most are, costs neither a call nor a look into the
// vectors for each of them.
class StepsBuilder {
 public:
  explicit StepsBuilder(CopiedSteps& steps) : steps_(steps) { Point(); }

  // The cells' ends are resized with their value given, 0, as the group document's are: the
  // library's growth code for that is in the program already.
  void Reserve(size_t steps, size_t textBytes) {
    steps_.text_.resize(textBytes);
    steps_.ends_.resize(steps * kStepRowCount, 0);
    steps_.widths_.reserve(steps);
    Point();
  }
  void Put(std::string_view piece) {
    if (static_cast<size_t>(textEnd_ - out_) < piece.size()) GrowText(piece.size());
    if (piece.size() <= 16) {
      CopySmall(out_, piece.data(), piece.size());
    } else {
      std::memcpy(out_, piece.data(), piece.size());
    }
    out_ += piece.size();
  }
  size_t CellLength() const { return static_cast<size_t>(out_ - cellStart_); }
  void EndCell() {
    if (end_ == endsEnd_) GrowEnds();
    *end_++ = static_cast<size_t>(out_ - text_);
    cellStart_ = out_;
  }
  void EndStep(int width) { steps_.widths_.push_back(width); }
  void Finish() {
    steps_.text_.resize(static_cast<size_t>(out_ - text_));
    steps_.ends_.resize(static_cast<size_t>(end_ - steps_.ends_.data()), 0);
  }

 private:
  // The pointers into the vectors, after they have moved; out_, cellStart_ and end_ keep their
  // places in them.
  void Point(size_t used = 0, size_t cellStart = 0, size_t ends = 0) {
    text_ = steps_.text_.data();
    textEnd_ = text_ + steps_.text_.size();
    out_ = text_ + used;
    cellStart_ = text_ + cellStart;
    end_ = steps_.ends_.data() + ends;
    endsEnd_ = steps_.ends_.data() + steps_.ends_.size();
  }
  // Out of line, so that what calls them stays small enough to be inlined.
  [[gnu::noinline]] void GrowText(size_t size) {
    const auto used = static_cast<size_t>(out_ - text_);
    const auto cellStart = static_cast<size_t>(cellStart_ - text_);
    const auto ends = static_cast<size_t>(end_ - steps_.ends_.data());
    steps_.text_.resize(std::max(steps_.text_.size() * 2, std::max<size_t>(used + size, 64)));
    Point(used, cellStart, ends);
  }
  [[gnu::noinline]] void GrowEnds() {
    const auto used = static_cast<size_t>(out_ - text_);
    const auto cellStart = static_cast<size_t>(cellStart_ - text_);
    const size_t ends = steps_.ends_.size();
    steps_.ends_.resize(std::max<size_t>(ends * 2, 64), 0);
    Point(used, cellStart, ends);
  }

  CopiedSteps& steps_;
  char* text_ = nullptr;
  char* textEnd_ = nullptr;
  char* out_ = nullptr;
  char* cellStart_ = nullptr;
  size_t* end_ = nullptr;
  size_t* endsEnd_ = nullptr;
};

namespace {

// What a byte is to the reader of steps; every other byte is part of a word.
enum ByteClass : uint8_t {
  kWordByte,
  kEqualsByte,
  kBlankByte,
  kBreakByte,
  kQuoteByte,
  kBackslashByte
};

constexpr std::array<uint8_t, 256> ByteClasses() {
  std::array<uint8_t, 256> classes{};
  classes['='] = kEqualsByte;
  classes[' '] = classes['\t'] = kBlankByte;
  classes['\r'] = classes['\n'] = kBreakByte;
  classes['"'] = kQuoteByte;
  classes['\\'] = kBackslashByte;
  return classes;
}
constexpr std::array<uint8_t, 256> kByteClasses = ByteClasses();

// Reads the lines of steps that follow the header, one step a line, into a builder, in one
// pass over the text: a paste of megabytes is read in time linear in its size. It reads a copy of
// the text that ends in a line feed, so that every scan stops at a line's end without a test of its
// own for the text's end.
class StepLinesReader {
 public:
  StepLinesReader(std::string_view text, int firstLine, StepsBuilder& build, size_t maxCellLength)
      : number_(firstLine), build_(build), maxCellLength_(maxCellLength) {
    text_.reserve(text.size() + 1);
    text_ += text;
    text_ += '\n';
  }

  void Read() {
    const size_t end = text_.size() - 1;
    size_t steps = 0;
    for (;;) {
      SkipBlanks();
      if (ClassAt(at_) != kBreakByte) {
        if (steps++ == kMaxCopiedSteps)
          Fail(number_, "at most 1000000 steps can be pasted at once");
        ReadStep();
      }
      if (at_ == end) return;
      // A line break: CR LF, LF or CR.
      if (text_[at_++] == '\r' && text_[at_] == '\n') ++at_;
      if (at_ > end) return;
      ++number_;
    }
  }

 private:
  static_assert(kRowWords[0].row == kShiftRow && std::size(kRowWords) == kStepRowCount - 2,
                "the row words are the rows after the value, in their order");

  uint8_t ClassAt(size_t at) const { return kByteClasses[static_cast<unsigned char>(text_[at])]; }
  bool AtLineEnd() const { return ClassAt(at_) == kBreakByte; }
  void SkipBlanks() {
    while (ClassAt(at_) == kBlankByte) ++at_;
  }
  // The word that starts at start, up to a blank or the line's end.
  std::string_view WordAt(size_t start) const {
    size_t end = start;
    while (ClassAt(end) < kBlankByte || ClassAt(end) > kBreakByte) ++end;
    return std::string_view(text_).substr(start, end - start);
  }

  void ReadStep() {
    Put(Cell(kKeyNameRow));
    SkipBlanks();
    if (AtLineEnd()) Fail(number_, "a step needs a name and a value, as in: F5 116");
    Put(Cell(kKeyValueRow));
    // The rows from Shift on, as the row words give them or as a new step has them.
    CopiedSteps::Cells cells;
    for (const RowWord& word : kRowWords) cells[word.row] = word.usual;
    unsigned given = 0;
    for (SkipBlanks(); !AtLineEnd(); SkipBlanks()) {
      const size_t start = at_;
      while (ClassAt(at_) == kWordByte || ClassAt(at_) >= kQuoteByte) ++at_;
      const RowWord* word = WordOf(std::string_view(text_).substr(start, at_ - start));
      if (!word)
        Fail(number_, "\"", WordAt(start),
             "\" is no row of a step; the rows are shift, ctrl, alt, pause=, hold= and type");
      if (given & 1u << word->row) Fail(number_, "", word->word, " is given twice");
      given |= 1u << word->row;
      if (ClassAt(at_) == kEqualsByte) {
        ++at_;
        if (ClassAt(at_) == kBreakByte || ClassAt(at_) == kBlankByte)
          Fail(number_, "", word->word, "= needs a text after it; \"\" is an empty one");
        cells[word->row] = Cell(word->row);
      } else if (word->alone.empty()) {
        Fail(number_, "", word->word, " needs = and a value, as in pause=100");
      } else {
        cells[word->row] = word->alone;
      }
    }
    for (int row = kShiftRow; row < kStepRowCount; ++row) Put(cells[row]);
    build_.EndStep(0);
  }

  void Put(std::string_view cell) {
    build_.Put(cell);
    build_.EndCell();
  }

  static const RowWord* WordOf(std::string_view text) {
    for (const RowWord& word : kRowWords) {
      if (!text.empty() && LowerAscii(text[0]) == word.word[0] &&
          EqualsIgnoringCase(text, word.word))
        return &word;
    }
    return nullptr;
  }

  // The cell that starts here, quoted or plain: a view of the text, or of the row's room for
  // a quoted text, which holds until the step is added.
  std::string_view Cell(int row) {
    std::string_view cell;
    if (ClassAt(at_) == kQuoteByte) {
      cell = Quoted(quoted_[row]);
    } else {
      const size_t start = at_;
      while (ClassAt(at_) <= kEqualsByte) ++at_;
      if (ClassAt(at_) == kQuoteByte)
        Fail(number_, "a quote inside ", WordAt(start),
             "; put the whole text in quotes, and \\\" for the quote");
      if (ClassAt(at_) == kBackslashByte)
        Fail(number_, "a backslash outside quotes; write it in quotes, as \"\\\\\"");
      cell = std::string_view(text_).substr(start, at_ - start);
    }
    if (cell.size() > maxCellLength_)
      Fail(number_, "a text is longer than a cell holds (", std::to_string(maxCellLength_),
           " bytes)");
    return cell;
  }

  // The text in quotes that starts here, decoded into out. Out of line: the plain cells, most
  // of them, are read inline.
  [[gnu::noinline]] std::string_view Quoted(std::string& out) {
    out.clear();
    ++at_;
    for (;;) {
      const size_t start = at_;
      while (ClassAt(at_) < kBreakByte) ++at_;
      out.append(text_.data() + start, at_ - start);
      if (AtLineEnd()) Fail(number_, "a text in quotes does not end on its line");
      if (text_[at_++] == '"') break;
      if (AtLineEnd()) Fail(number_, "a backslash ends the line; write \\\\ for one");
      const char escape = text_[at_++];
      constexpr std::string_view kEscapes = "\"\\rnt";
      constexpr std::string_view kEscaped = "\"\\\r\n\t";
      if (const size_t which = kEscapes.find(escape); which != std::string_view::npos) {
        out += kEscaped[which];
      } else if (escape == 'x' || escape == 'X') {
        // The copy's terminating zero stands behind its last line feed.
        const int high = HexDigit(text_[at_]);
        const int low = high < 0 ? -1 : HexDigit(text_[at_ + 1]);
        if (low < 0) Fail(number_, "\\x needs two hexadecimal digits, as in \\x1B");
        out += static_cast<char>(high << 4 | low);
        at_ += 2;
      } else {
        // The escape shown whole, also a character of several bytes.
        size_t end = at_ - 1;
        NextCodePoint(text_, end);
        Fail(number_, "\\", std::string_view(text_).substr(at_ - 1, end - (at_ - 1)),
             " means nothing in quotes; \\\\ is a backslash");
      }
    }
    if (ClassAt(at_) != kBlankByte && !AtLineEnd())
      Fail(number_, "a blank must follow the closing quote");
    return out;
  }

  std::string text_;
  size_t at_ = 0;
  int number_;
  StepsBuilder& build_;
  size_t maxCellLength_;
  // Room for each row's quoted text, kept from line to line.
  std::array<std::string, kStepRowCount> quoted_;
};

// The lines of a text, each without its line break: CR LF, LF or CR.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  bool Next(std::string_view& line) {
    if (at_ > text_.size()) return false;
    size_t end = at_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++at_;
    // A text that ends in a line break ends there, without an empty line after it.
    if (at_ == text_.size() && end < text_.size()) ++at_;
    ++number_;
    return true;
  }
  int Number() const { return number_; }
  // The text after the lines taken so far.
  std::string_view Rest() const {
    return at_ < text_.size() ? text_.substr(at_) : std::string_view();
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
  int number_ = 0;
};

bool IsBlankLine(std::string_view line) {
  for (const char c : line) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

// The version that a header line gives, as written, or nullopt when the line is no header:
// the header's words, blanks, and digits.
std::optional<std::string_view> HeaderVersion(std::string_view line) {
  line = Trimmed(line);
  if (line.size() <= kHeaderWords.size() || !IsBlank(line[kHeaderWords.size()]) ||
      !EqualsIgnoringCase(line.substr(0, kHeaderWords.size()), kHeaderWords))
    return std::nullopt;
  const std::string_view digits = Trimmed(line.substr(kHeaderWords.size()));
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return digits;
}

void AppendUint32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift & 0xFF);
}

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  size_t Remaining() const { return bytes_.size() - at_; }

  // The form's numbers are little-endian, as the program's machines are.
  bool Uint32(uint32_t& value) {
    static_assert(std::endian::native == std::endian::little);
    if (Remaining() < 4) return false;
    std::memcpy(&value, bytes_.data() + at_, 4);
    at_ += 4;
    return true;
  }

  bool Bytes(size_t count, std::string_view& out) {
    if (Remaining() < count) return false;
    out = std::string_view(bytes_.data() + at_, count);
    at_ += count;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

}  // namespace

CopiedSteps::Cells CopiedSteps::StepCells(size_t step) const {
  if (step >= Count()) ThrowUserError("CopiedSteps: no such step");
  Cells cells;
  const size_t* end = ends_.data() + step * kStepRowCount;
  size_t start = step == 0 ? 0 : end[-1];
  for (int row = 0; row < kStepRowCount; ++row) {
    cells[row] = std::string_view(text_.data() + start, end[row] - start);
    start = end[row];
  }
  return cells;
}

void CopiedSteps::Add(int width, std::span<const std::string_view> cells) {
  if (cells.size() > kStepRowCount) ThrowUserError("CopiedSteps: no such row");
  const size_t first = ends_.size();
  ends_.resize(first + kStepRowCount, 0);
  for (size_t row = 0; row < kStepRowCount; ++row) {
    if (row < cells.size()) text_ += cells[row];
    ends_[first + row] = text_.size();
  }
  widths_.push_back(width);
}

CopiedSteps CopySteps(const GroupDocument& group, int firstCol, int count) {
  const int insertion = group.ColCount() - 1;
  if (firstCol < 1 || firstCol > insertion || count < 0)
    ThrowUserError("CopySteps: no such column");
  const int end = firstCol + std::min(count, insertion - firstCol);
  if (static_cast<size_t>(end - firstCol) > kMaxCopiedSteps)
    ThrowUserError("At most 1000000 steps can be copied at once");
  CopiedSteps steps;
  for (int col = firstCol; col < end; ++col) steps.Add(group.ColWidth(col), group.ColumnCells(col));
  return steps;
}

namespace {

// The steps of the private form where they lie in its bytes: each step's offset, read once.
class StepsInBytes {
 public:
  using Cells = GroupDocument::Cells;

  // False when bytes are not the private form, of this version, whole and undamaged.
  bool Read(std::string_view bytes) {
    bytes_ = bytes;
    ByteReader in(bytes);
    std::string_view signature;
    uint32_t version = 0;
    uint32_t count = 0;
    if (!in.Bytes(kSignature.size(), signature) || signature != kSignature || !in.Uint32(version) ||
        version != kBytesVersion || !in.Uint32(count))
      return false;
    if (count > kMaxCopiedSteps || count > in.Remaining() / kMinStepBytes) return false;
    offsets_.reserve(count);
    for (uint32_t step = 0; step < count; ++step) {
      offsets_.push_back(bytes.size() - in.Remaining());
      uint32_t width = 0;
      std::string_view text;
      if (!in.Uint32(width)) return false;
      for (int row = 0; row < kStepRowCount; ++row) {
        uint32_t length = 0;
        if (!in.Uint32(length) || length > static_cast<uint32_t>(kMaxCellLength) ||
            !in.Bytes(length, text))
          return false;
      }
    }
    return true;
  }

  size_t Count() const { return offsets_.size(); }
  int Width(size_t step) const { return static_cast<int32_t>(Number(offsets_[step])); }
  Cells StepCells(size_t step) const {
    Cells cells;
    size_t at = offsets_[step] + 4;
    for (std::string_view& cell : cells) {
      const uint32_t length = Number(at);
      cell = bytes_.substr(at + 4, length);
      at += 4 + length;
    }
    return cells;
  }

 private:
  uint32_t Number(size_t at) const {
    uint32_t value = 0;
    std::memcpy(&value, bytes_.data() + at, 4);
    return value;
  }

  std::string_view bytes_;
  std::vector<size_t> offsets_;
};

// Inserts the columns of widths and cells in front of column col, an existing column or the
// insertion column, as one step of the group's history.
void InsertColumnsAt(GroupDocument& group, int col, std::span<const int> widths,
                     std::span<const GroupDocument::Cells> cells) {
  const GroupDocument::Change change(group);
  const int insertion = group.ColCount() - 1;
  if (col != insertion) {
    group.InsertColumns(col, widths, cells);
    return;
  }
  // Appended as a file's columns are read: the insertion column takes the first step, the
  // columns opened behind it the others, and the last of those is the new insertion column.
  // The opened columns are filled first: their opening, while it is the history's last record,
  // covers their filling.
  group.SetColCount(insertion + static_cast<int>(widths.size()) + 1);
  group.FillOpenedColumns(col + 1, widths.subspan(1), cells.subspan(1));
  group.SetColWidth(col, widths[0]);
  group.SetColumnCells(col, cells[0]);
}

// InsertSteps over any steps that give their count, widths and cells: only the gathering of
// their widths and cells is made for each kind.
template <typename Steps>
void InsertAll(GroupDocument& group, int col, const Steps& steps) {
  const int insertion = group.ColCount() - 1;
  if (col < 1 || col > insertion) ThrowUserError("InsertSteps: no such column");
  if (steps.Count() == 0) return;
  std::vector<int> widths;
  std::vector<GroupDocument::Cells> cells;
  widths.reserve(steps.Count());
  cells.reserve(steps.Count());
  for (size_t step = 0; step < steps.Count(); ++step) {
    // Pushed as a named value, as the builder pushes its widths: one growth routine for both.
    const int width = steps.Width(step);
    widths.push_back(width);
    cells.push_back(steps.StepCells(step));
  }
  InsertColumnsAt(group, col, widths, cells);
}

}  // namespace

void InsertSteps(GroupDocument& group, int col, const CopiedSteps& steps) {
  InsertAll(group, col, steps);
}

bool InsertStepsBytes(GroupDocument& group, int col, std::string_view bytes) {
  StepsInBytes steps;
  if (!steps.Read(bytes)) return false;
  InsertAll(group, col, steps);
  return true;
}

std::string StepsText(const CopiedSteps& steps) {
  std::string out(kHeaderWords);
  out += ' ';
  out += kTextVersion;
  out += "\r\n";
  for (size_t step = 0; step < steps.Count(); ++step) {
    const CopiedSteps::Cells cells = steps.StepCells(step);
    AppendCell(out, cells[kKeyNameRow]);
    out += ' ';
    AppendCell(out, cells[kKeyValueRow]);
    for (const RowWord& word : kRowWords) {
      const std::string_view cell = cells[word.row];
      if (cell == word.usual) continue;
      out += ' ';
      out += word.word;
      if (word.alone.empty() || cell != word.alone) {
        out += '=';
        AppendCell(out, cell);
      }
    }
    out += "\r\n";
  }
  return out;
}

std::optional<CopiedSteps> ReadStepsText(std::string_view text, size_t maxCellLength) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  Lines lines(text);
  std::string_view line;
  do {
    if (!lines.Next(line)) return std::nullopt;
  } while (IsBlankLine(line));
  const std::optional<std::string_view> version = HeaderVersion(line);
  if (!version) return std::nullopt;
  if (*version != kTextVersion)
    Fail(lines.Number(), "these steps are written in version ", *version,
         " of their text form; this Strokewright reads version 1");
  CopiedSteps steps;
  StepsBuilder build(steps);
  // The cells' text is shorter than the lines it comes from, but for the rows a line leaves
  // out: room for that at once, and the rest grows as it is needed.
  const std::string_view rest = lines.Rest();
  build.Reserve(0, rest.size());
  StepLinesReader(rest, lines.Number() + 1, build, maxCellLength).Read();
  build.Finish();
  return steps;
}

std::string StepsBytes(const CopiedSteps& steps) {
  std::string out;
  out.reserve(kSignature.size() + 8 + steps.Count() * kMinStepBytes + steps.TextSize());
  out += kSignature;
  AppendUint32(out, kBytesVersion);
  AppendUint32(out, static_cast<uint32_t>(steps.Count()));
  for (size_t step = 0; step < steps.Count(); ++step) {
    AppendUint32(out, static_cast<uint32_t>(steps.Width(step)));
    for (const std::string_view cell : steps.StepCells(step)) {
      AppendUint32(out, static_cast<uint32_t>(cell.size()));
      out += cell;
    }
  }
  return out;
}

// Only the tests and the fuzz target read the private form into a copy, since a paste inserts
// straight from the bytes: the steps are added one by one, which costs the program least.
std::optional<CopiedSteps> ReadStepsBytes(std::string_view bytes) {
  StepsInBytes read;
  if (!read.Read(bytes)) return std::nullopt;
  CopiedSteps steps;
  for (size_t step = 0; step < read.Count(); ++step)
    steps.Add(read.Width(step), read.StepCells(step));
  return steps;
}
