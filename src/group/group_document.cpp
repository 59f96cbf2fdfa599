#include "group/group_document.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "base/small_copy.h"
#include "base/user_error.h"

namespace {

// The empty column's record, at the start of the block: a zero length for each row.
constexpr size_t kEmptyRecord = 0;
constexpr size_t kEmptyRecordSize = kStepRowCount;
// Garbage below this is never worth a copy of the block.
constexpr size_t kMinGarbageToCompact = 4096;

// How many bytes a length takes in a record.
size_t LengthSize(size_t length) {
  size_t size = 1;
  for (; length >= 0x80; length >>= 7) ++size;
  return size;
}

char* PutLength(char* out, size_t length) {
  for (; length >= 0x80; length >>= 7) *out++ = static_cast<char>(0x80 | (length & 0x7F));
  *out++ = static_cast<char>(length);
  return out;
}

void CheckRow(int row) {
  if (row < 0 || row >= kStepRowCount) throw UserError("GroupDocument: no such row");
}

}  // namespace

GroupDocument::GroupDocument() : text_(kEmptyRecordSize, '\0') {
  Cells titles;
  std::copy(kStepRowTitles.begin(), kStepRowTitles.end(), titles.begin());
  InsertColumn(0, kTitleColWidth, titles);
  SetColCount(2);
}

void GroupDocument::SetColCount(int count) {
  const int before = ColCount();
  // Below 2 the group still keeps its insertion column, as a column new from scratch.
  const int kept = std::min(count < 2 ? 1 : count, before);
  for (int col = kept; col < before; ++col) Release(records_[col]);
  records_.resize(kept);
  widths_.resize(kept);
  count = std::max(count, 2);
  records_.resize(count, kEmptyRecord);
  widths_.resize(count, kDefaultColWidth);
  CompactIfSparse();
  if (count < before && OnColumnsCut) OnColumnsCut();
}

std::string_view GroupDocument::Cell(int col, int row) const {
  CheckRow(row);
  const char* at = text_.data() + RecordOf(col);
  size_t before = 0;
  size_t length = 0;
  for (int each = 0; each < kStepRowCount; ++each) {
    const size_t rowLength = LengthAt(at);
    if (each < row) before += rowLength;
    if (each == row) length = rowLength;
  }
  return std::string_view(at + before, length);
}

void GroupDocument::SetCell(int col, int row, std::string_view text) {
  CheckRow(row);
  Cells cells = ColumnCells(col);
  cells[row] = text;
  Store(col, cells);
}

void GroupDocument::SetColumnCells(int col, std::span<const std::string_view> cells) {
  if (cells.size() > kStepRowCount) throw UserError("GroupDocument: no such row");
  // A column that a file fills is most often one that SetColCount just made empty: its new
  // record is the cells and empty rows after them, and it leaves no garbage behind.
  if (RecordOf(col) == kEmptyRecord) {
    records_[col] = Append(cells);
    return;
  }
  Cells all = ColumnCells(col);
  std::copy(cells.begin(), cells.end(), all.begin());
  Store(col, all);
}

void GroupDocument::InsertColumn(int col, int width, const Cells& cells) {
  if (col < 0 || col > ColCount()) throw UserError("GroupDocument: no such column");
  const size_t record = Append(cells);
  widths_.insert(widths_.begin() + col, width);
  records_.insert(records_.begin() + col, record);
}

void GroupDocument::InsertColumns(int col, std::span<const int> widths,
                                  std::span<const Cells> cells) {
  if (widths.size() != cells.size()) throw UserError("GroupDocument: a width for each column");
  if (col < 0 || col > ColCount()) throw UserError("GroupDocument: no such column");
  // Cells that are views of the block would move when an Append grows it: they are copied
  // out first, all at once; other cells are appended where they lie.
  const auto blockBegin = reinterpret_cast<uintptr_t>(text_.data());
  bool inBlock = false;
  for (const Cells& column : cells) {
    for (std::string_view cell : column)
      inBlock |= reinterpret_cast<uintptr_t>(cell.data()) - blockBegin < text_.size();
  }
  std::string held;
  std::vector<Cells> moved;
  if (inBlock) {
    for (const Cells& column : cells) {
      for (std::string_view cell : column) held += cell;
    }
    moved.resize(cells.size());
    size_t at = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
      for (int row = 0; row < kStepRowCount; ++row) {
        moved[i][row] = std::string_view(held).substr(at, cells[i][row].size());
        at += cells[i][row].size();
      }
    }
    cells = moved;
  }
  std::vector<size_t> records;
  records.reserve(cells.size());
  for (const Cells& column : cells) records.push_back(Append(column));
  records_.insert(records_.begin() + col, records.begin(), records.end());
  widths_.insert(widths_.begin() + col, widths.begin(), widths.end());
}

void GroupDocument::EraseColumn(int col) {
  Release(RecordOf(col));
  widths_.erase(widths_.begin() + col);
  records_.erase(records_.begin() + col);
  CompactIfSparse();
}

size_t GroupDocument::RecordSize(size_t record) const {
  const char* const start = text_.data() + record;
  const char* at = start;
  size_t cellBytes = 0;
  for (int row = 0; row < kStepRowCount; ++row) cellBytes += LengthAt(at);
  return static_cast<size_t>(at - start) + cellBytes;
}

void GroupDocument::Store(int col, const Cells& cells) {
  const size_t old = RecordOf(col);
  records_[col] = Append(cells);
  Release(old);
  CompactIfSparse();
}

size_t GroupDocument::Append(std::span<const std::string_view> cells) {
  // The rows after cells take a zero length each.
  size_t size = kStepRowCount;
  size_t longest = 0;
  bool inBlock = false;
  const auto blockBegin = reinterpret_cast<uintptr_t>(text_.data());
  const size_t blockSize = text_.size();
  for (std::string_view cell : cells) {
    size += cell.size();
    longest = std::max(longest, cell.size());
    // One comparison for both ends: below the block wraps round to a large offset.
    inBlock |= reinterpret_cast<uintptr_t>(cell.data()) - blockBegin < blockSize;
  }
  if (longest >= 0x80) {
    for (std::string_view cell : cells) size += LengthSize(cell.size()) - 1;
  }
  // Cells that lie in the block would move with it if it grows: they are copied out first.
  if (inBlock && text_.size() + size > text_.capacity()) {
    scratch_.clear();
    for (std::string_view cell : cells) scratch_ += cell;
    Cells moved;
    size_t at = 0;
    for (size_t row = 0; row < cells.size(); ++row) {
      moved[row] = std::string_view(scratch_).substr(at, cells[row].size());
      at += cells[row].size();
    }
    return Append(std::span(moved.data(), cells.size()));
  }
  const size_t record = text_.size();
  // Growing the block writes zeros: the empty rows' lengths are in place.
  text_.resize(record + size);
  char* out = text_.data() + record;
  if (longest < 0x80) {
    // Every length is one byte, as in nearly every column.
    for (std::string_view cell : cells) *out++ = static_cast<char>(cell.size());
  } else {
    for (std::string_view cell : cells) out = PutLength(out, cell.size());
  }
  out += kStepRowCount - cells.size();
  for (std::string_view cell : cells) {
    if (cell.size() <= 16) {
      CopySmall(out, cell.data(), cell.size());
    } else {
      std::copy(cell.begin(), cell.end(), out);
    }
    out += cell.size();
  }
  usedBytes_ += size;
  return record;
}

void GroupDocument::Release(size_t record) {
  if (record != kEmptyRecord) usedBytes_ -= RecordSize(record);
}

void GroupDocument::CompactIfSparse() {
  const size_t garbage = text_.size() - kEmptyRecordSize - usedBytes_;
  if (garbage < kMinGarbageToCompact || garbage <= usedBytes_) return;
  std::string compact(kEmptyRecordSize, '\0');
  compact.reserve(kEmptyRecordSize + usedBytes_);
  for (size_t& record : records_) {
    if (record == kEmptyRecord) continue;
    const size_t size = RecordSize(record);
    const size_t moved = compact.size();
    compact.append(text_, record, size);
    record = moved;
  }
  text_ = std::move(compact);
}
