#include "group/step_text_form.h"

#include <algorithm>
#include <cstdint>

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
    out.append(cell, at, run - at);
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
      out.append(cell, from, at - from);
    }
  }
  out += '"';
}

[[noreturn]] void Fail(int line, const std::string& what) {
  throw UserError("Line " + std::to_string(line) + ": " + what);
}

// A piece of the text to show in a message: at most some 30 bytes, cut between characters.
std::string Shown(std::string_view text) {
  constexpr size_t kMostShown = 30;
  if (text.size() <= kMostShown) return std::string(text);
  size_t end = kMostShown;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "...";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One line of steps being read, and where in it the reading stands.
class StepLine {
 public:
  StepLine(std::string_view text, int number, size_t maxCellLength)
      : text_(text), number_(number), maxCellLength_(maxCellLength) {}

  CopiedStep Read() {
    CopiedStep step;
    for (const RowWord& word : kRowWords) step.cells[word.row] = word.usual;
    SkipBlanks();
    step.cells[kKeyNameRow] = Cell();
    SkipBlanks();
    if (AtEnd()) Fail(number_, "a step needs a name and a value, as in: F5 116");
    step.cells[kKeyValueRow] = Cell();
    unsigned given = 0;
    for (SkipBlanks(); !AtEnd(); SkipBlanks()) {
      const size_t start = at_;
      while (!AtEnd() && !IsBlank(text_[at_]) && text_[at_] != '=') ++at_;
      const RowWord* word = WordOf(text_.substr(start, at_ - start));
      if (!word) {
        size_t end = at_;
        while (end < text_.size() && !IsBlank(text_[end])) ++end;
        Fail(number_, "\"" + Shown(text_.substr(start, end - start)) +
                          "\" is no row of a step; the rows are shift, ctrl, alt, pause=, "
                          "hold= and type");
      }
      const std::string name(word->word);
      const unsigned bit = 1u << word->row;
      if (given & bit) Fail(number_, name + " is given twice");
      given |= bit;
      if (!AtEnd() && text_[at_] == '=') {
        ++at_;
        if (AtEnd() || IsBlank(text_[at_]))
          Fail(number_, name + "= needs a text after it; " + name + "=\"\" is an empty one");
        step.cells[word->row] = Cell();
      } else if (word->alone.empty()) {
        Fail(number_, name + " needs a value, as in " + name + "=100");
      } else {
        step.cells[word->row] = word->alone;
      }
    }
    return step;
  }

 private:
  static const RowWord* WordOf(std::string_view text) {
    for (const RowWord& word : kRowWords) {
      if (EqualsIgnoringCase(text, word.word)) return &word;
    }
    return nullptr;
  }

  bool AtEnd() const { return at_ == text_.size(); }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[at_])) ++at_;
  }

  // The cell that starts here, quoted or plain; the reading moves past it.
  std::string Cell() {
    std::string cell = text_[at_] == '"' ? Quoted() : Plain();
    if (cell.size() > maxCellLength_)
      Fail(number_,
           "a text is longer than a cell holds (" + std::to_string(maxCellLength_) + " bytes)");
    return cell;
  }

  std::string Plain() {
    const size_t start = at_;
    for (; !AtEnd() && !IsBlank(text_[at_]); ++at_) {
      if (text_[at_] == '"') {
        size_t end = at_;
        while (end < text_.size() && !IsBlank(text_[end])) ++end;
        Fail(number_, "a quote inside " + Shown(text_.substr(start, end - start)) +
                          "; put the whole text in quotes, and \\\" for the quote");
      }
      if (text_[at_] == '\\')
        Fail(number_, "a backslash outside quotes; write it in quotes, as \"\\\\\"");
    }
    return std::string(text_.substr(start, at_ - start));
  }

  std::string Quoted() {
    std::string cell;
    ++at_;
    for (;;) {
      const size_t special = std::min(text_.find_first_of("\"\\", at_), text_.size());
      cell.append(text_, at_, special - at_);
      at_ = special;
      if (AtEnd()) Fail(number_, "a text in quotes does not end on its line");
      if (text_[at_++] == '"') break;
      if (AtEnd()) Fail(number_, "a backslash ends the line; write \\\\ for one");
      const char escape = text_[at_++];
      switch (escape) {
        case '"':
          cell += '"';
          break;
        case '\\':
          cell += '\\';
          break;
        case 'r':
          cell += '\r';
          break;
        case 'n':
          cell += '\n';
          break;
        case 't':
          cell += '\t';
          break;
        case 'x':
        case 'X': {
          const int high = at_ < text_.size() ? HexDigit(text_[at_]) : -1;
          const int low = at_ + 1 < text_.size() ? HexDigit(text_[at_ + 1]) : -1;
          if (high < 0 || low < 0) Fail(number_, "\\x needs two hexadecimal digits, as in \\x1B");
          cell += static_cast<char>(high << 4 | low);
          at_ += 2;
          break;
        }
        default: {
          // The escape shown whole, also a character of several bytes.
          size_t end = at_ - 1;
          NextCodePoint(text_, end);
          Fail(number_, "\\" + std::string(text_.substr(at_ - 1, end - (at_ - 1))) +
                            " means nothing in quotes; \\\\ is a backslash");
        }
      }
    }
    if (!AtEnd() && !IsBlank(text_[at_])) Fail(number_, "a blank must follow the closing quote");
    return cell;
  }

  std::string_view text_;
  int number_;
  size_t maxCellLength_;
  size_t at_ = 0;
};

// The lines of a text, each without its line break: CR LF, LF or CR.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  bool Next(std::string_view& line) {
    if (at_ > text_.size()) return false;
    const size_t end = std::min(text_.find_first_of("\r\n", at_), text_.size());
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++at_;
    // A text that ends in a line break ends there, without an empty line after it.
    if (at_ == text_.size() && end < text_.size()) ++at_;
    ++number_;
    return true;
  }
  int Number() const { return number_; }

 private:
  std::string_view text_;
  size_t at_ = 0;
  int number_ = 0;
};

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

  bool Uint32(uint32_t& value) {
    if (Remaining() < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i)
      value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    at_ += 4;
    return true;
  }

  bool Bytes(size_t count, std::string_view& out) {
    if (Remaining() < count) return false;
    out = bytes_.substr(at_, count);
    at_ += count;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

}  // namespace

std::vector<CopiedStep> CopySteps(const GroupDocument& group, int firstCol, int count) {
  const int insertion = group.ColCount() - 1;
  if (firstCol < 1 || firstCol > insertion || count < 0)
    throw UserError("CopySteps: no such column");
  const int end = firstCol + std::min(count, insertion - firstCol);
  if (static_cast<size_t>(end - firstCol) > kMaxCopiedSteps)
    throw UserError("At most " + std::to_string(kMaxCopiedSteps) + " steps can be copied at once");
  std::vector<CopiedStep> steps(static_cast<size_t>(end - firstCol));
  for (int col = firstCol; col < end; ++col) {
    CopiedStep& step = steps[static_cast<size_t>(col - firstCol)];
    step.width = group.ColWidth(col);
    const GroupDocument::Cells cells = group.ColumnCells(col);
    for (int row = 0; row < kStepRowCount; ++row) step.cells[row] = cells[row];
  }
  return steps;
}

void InsertSteps(GroupDocument& group, int col, std::span<const CopiedStep> steps) {
  const int insertion = group.ColCount() - 1;
  if (col < 1 || col > insertion) throw UserError("InsertSteps: no such column");
  std::vector<int> widths;
  std::vector<GroupDocument::Cells> cells;
  widths.reserve(steps.size());
  cells.reserve(steps.size());
  for (const CopiedStep& step : steps) {
    widths.push_back(step.width);
    GroupDocument::Cells& views = cells.emplace_back();
    for (int row = 0; row < kStepRowCount; ++row) views[row] = step.cells[row];
  }
  group.InsertColumns(col, widths, cells);
  // As a step inserted at the insertion column takes it and opens a new one behind it.
  if (col == insertion && !steps.empty()) {
    const int last = group.ColCount() - 1;
    group.SetColWidth(last, GroupDocument::kDefaultColWidth);
    group.SetColumnCells(last, GroupDocument::Cells{});
  }
}

std::string StepsText(std::span<const CopiedStep> steps) {
  std::string out = std::string(kHeaderWords) + " " + std::string(kTextVersion) + "\r\n";
  for (const CopiedStep& step : steps) {
    AppendCell(out, step.cells[kKeyNameRow]);
    out += ' ';
    AppendCell(out, step.cells[kKeyValueRow]);
    for (const RowWord& word : kRowWords) {
      const std::string& cell = step.cells[word.row];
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

std::optional<std::vector<CopiedStep>> ReadStepsText(std::string_view text, size_t maxCellLength) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  Lines lines(text);
  std::string_view line;
  do {
    if (!lines.Next(line)) return std::nullopt;
  } while (Trimmed(line).empty());
  const std::optional<std::string_view> version = HeaderVersion(line);
  if (!version) return std::nullopt;
  if (*version != kTextVersion)
    Fail(lines.Number(), "these steps are written in version " + Shown(*version) +
                             " of their text form; this Strokewright reads version " +
                             std::string(kTextVersion));
  // The steps are counted first, so that too many of them are refused before any is made,
  // and the steps take no more memory than they need.
  size_t count = 0;
  for (Lines counting = lines; counting.Next(line);) {
    if (Trimmed(line).empty()) continue;
    if (++count > kMaxCopiedSteps)
      Fail(counting.Number(),
           "at most " + std::to_string(kMaxCopiedSteps) + " steps can be pasted at once");
  }
  std::vector<CopiedStep> steps;
  steps.reserve(count);
  while (lines.Next(line)) {
    if (!Trimmed(line).empty())
      steps.push_back(StepLine(line, lines.Number(), maxCellLength).Read());
  }
  return steps;
}

std::string StepsBytes(std::span<const CopiedStep> steps) {
  size_t size = kSignature.size() + 8 + steps.size() * kMinStepBytes;
  for (const CopiedStep& step : steps) {
    for (const std::string& cell : step.cells) size += cell.size();
  }
  std::string out;
  out.reserve(size);
  out += kSignature;
  AppendUint32(out, kBytesVersion);
  AppendUint32(out, static_cast<uint32_t>(steps.size()));
  for (const CopiedStep& step : steps) {
    AppendUint32(out, static_cast<uint32_t>(step.width));
    for (const std::string& cell : step.cells) {
      AppendUint32(out, static_cast<uint32_t>(cell.size()));
      out += cell;
    }
  }
  return out;
}

std::optional<std::vector<CopiedStep>> ReadStepsBytes(std::string_view bytes) {
  ByteReader in(bytes);
  std::string_view signature;
  uint32_t version = 0;
  uint32_t count = 0;
  if (!in.Bytes(kSignature.size(), signature) || signature != kSignature || !in.Uint32(version) ||
      version != kBytesVersion || !in.Uint32(count))
    return std::nullopt;
  // Checked before the steps are made, so that a damaged count cannot take all memory.
  if (count > kMaxCopiedSteps || count > in.Remaining() / kMinStepBytes) return std::nullopt;
  std::vector<CopiedStep> steps(count);
  for (CopiedStep& step : steps) {
    uint32_t width = 0;
    if (!in.Uint32(width)) return std::nullopt;
    step.width = static_cast<int>(static_cast<int32_t>(width));
    for (std::string& cell : step.cells) {
      uint32_t length = 0;
      std::string_view text;
      if (!in.Uint32(length) || length > static_cast<uint32_t>(kMaxCellLength) ||
          !in.Bytes(length, text))
        return std::nullopt;
      cell = text;
    }
  }
  return steps;
}
