/*
 * Keeps the columns as records packed in one block, text_, with each column's offset in records_
 * and its width in widths_. New text goes to the end of the block and the old record stays behind
 * as garbage until CompactIfSparse clears it. A setter such as SetCell returns early when nothing
 * changes; otherwise it opens a Change, records the old state unless the history covers it, and
 * then writes. Undo and redo swap an edit's content with the group's, so one edit serves both
 * ways. Offsets and views into the block last only until it next changes.
 */
#include "group/group_document.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/small_copy.h"
#include "base/throw_user_error.h"

namespace {

// The empty column's record, at the start of the block: a zero length for each row.
constexpr size_t kEmptyRecord = 0;
// A record is one length for each row and then the texts in row order, so a record of this size
// holds no text. Empty columns can share the one at offset 0, which usedBytes_ leaves out.
constexpr size_t kEmptyRecordSize = kStepRowCount;
// Garbage below this is never worth a copy of the block.
constexpr size_t kMinGarbageToCompact = 4096;

// How many bytes a length takes in a record.
size_t LengthSize(size_t length) {
  // Seven bits go in a byte: 127 takes one byte, 128 takes two and 16384 three.
  size_t size = 1;
  for (; length >= 0x80; length >>= 7) ++size;
  return size;
}

char* PutLength(char* out, size_t length) {
  // The low seven bits come first, and the top bit marks that more follow: 300 becomes 0xAC 0x02.
  for (; length >= 0x80; length >>= 7) *out++ = static_cast<char>(0x80 | (length & 0x7F));
  *out++ = static_cast<char>(length);
  return out;
}

void CheckRow(int row) {
  if (row < 0 || row >= kStepRowCount) ThrowUserError("GroupDocument: no such row");
}

// Writes a record of cells at out, where the rows after them find zeros already. Lengths below
// 0x80, as in nearly every column, take a byte each.
char* PutRecord(char* out, std::span<const std::string_view> cells, bool shortLengths) {
  if (shortLengths) {
    for (std::string_view cell : cells) *out++ = static_cast<char>(cell.size());
  } else {
    for (std::string_view cell : cells) out = PutLength(out, cell.size());
  }
  // There must be no more cells than rows, or this difference wraps round.
  out += kStepRowCount - cells.size();
  for (std::string_view cell : cells) {
    if (cell.size() <= 16) {
      CopySmall(out, cell.data(), cell.size());
    } else {
      std::copy(cell.begin(), cell.end(), out);
    }
    out += cell.size();
  }
  return out;
}

// The lower of two columns, -1 standing for none.
int Lowest(int a, int b) {
  // A plain minimum would let -1 win; here -1 and 3 give 3.
  return a < 0 ? b : b < 0 ? a : std::min(a, b);
}

}  // namespace

GroupDocument::GroupDocument(GroupHistoryLimits limits)
    : text_(kEmptyRecordSize, '\0'), history_(limits) {
  Cells titles;
  std::copy(kStepRowTitles.begin(), kStepRowTitles.end(), titles.begin());
  // The two vectors run in parallel, an entry for each column, and must change size together.
  // Column 0 takes the titles and column 1 stays empty.
  records_.resize(2, kEmptyRecord);
  widths_.resize(2, kDefaultColWidth);
  records_[0] = Append(titles);
  widths_[0] = kTitleColWidth;
}

GroupDocument::~GroupDocument() = default;

void GroupDocument::SetColCount(int count) {
  const int before = ColCount();
  // Below 2 the group still keeps its insertion column, as a column new from scratch.
  const int kept = std::min(count < 2 ? 1 : count, before);
  // From 5 columns, a count of 8 gives kept 5 and after 8, so three are added. A count of 1 gives
  // kept 1 and after 2: columns 1 to 4 go and a new column 1 comes.
  const int after = std::max(count, 2);
  // Only a count below 2 replaces columns by as many: no change when they are new already.
  if (after == before && (kept == before || (RecordSize(records_[1]) == kEmptyRecordSize &&
                                             widths_[1] == kDefaultColWidth))) {
    return;
  }
  const Change change(*this);
  if (MustRecord(GroupEdit::Kind::kColumns, kept)) {
    GroupEdit edit;
    edit.kind = GroupEdit::Kind::kColumns;
    edit.col = kept;
    // The edit says what undo has to do: take out the count columns that stand there after the
    // change and put back the others. Cutting 5 columns to 3 gives count 0 and others 2.
    edit.count = after - kept;
    edit.others = before - kept;
    // Must be read before the columns are released and erased below.
    edit.bytes = ColumnsBytes(kept, before);
    history_.Add(std::move(edit));
  }
  for (int col = kept; col < before; ++col) Release(records_[col]);
  records_.erase(records_.begin() + kept, records_.end());
  widths_.erase(widths_.begin() + kept, widths_.end());
  records_.resize(after, kEmptyRecord);
  widths_.resize(after, kDefaultColWidth);
  CompactIfSparse();
  // Compares with after, not kept: a column replaced by a new one is no cut.
  if (after < before && OnColumnsCut) OnColumnsCut();
}

void GroupDocument::RecordedSetColWidth(int col, int width) {
  // A bad col throws here, before a scope is open or an edit recorded.
  int& current = widths_.at(col);
  if (current == width) return;
  const Change change(*this);
  if (MustRecord(GroupEdit::Kind::kWidth, col)) {
    history_.Add(GroupEdit::Kind::kWidth, col).width = current;
  }
  current = width;
}

std::string_view GroupDocument::Cell(int col, int row) const {
  CheckRow(row);
  const char* at = text_.data() + RecordOf(col);
  size_t before = 0;
  size_t length = 0;
  // Runs through all rows, even past the one wanted, because LengthAt moves at along and the texts
  // begin only behind the last length. If the lengths start 3, 0, 5, row 2 is the 5 bytes at
  // offset 3 of the texts.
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
  if (cells[row] == text) return;
  const Change change(*this);
  // Copies the old record to the history while it is still there; Store may compact it away.
  RecordCells(col);
  cells[row] = text;
  Store(col, cells);
}

void GroupDocument::SetColumnCells(int col, std::span<const std::string_view> cells) {
  if (cells.size() > kStepRowCount) ThrowUserError("GroupDocument: no such row");
  // A column that a file fills is most often one that SetColCount just made empty: its new
  // record is the cells and empty rows after them, and it leaves no garbage behind. A file is
  // read unrecorded, which needs no scope and no check for a change that changes nothing.
  if (RecordOf(col) == kEmptyRecord) {
    if (history_.Suspended()) {
      records_[col] = Append(cells);
      return;
    }
    if (std::all_of(cells.begin(), cells.end(), [](std::string_view cell) { return cell.empty(); }))
      return;
    const Change change(*this);
    RecordCells(col);
    records_[col] = Append(cells);
    return;
  }
  Cells all = ColumnCells(col);
  // Rows past the given cells keep their text: two cells compare and set rows 0 and 1 alone.
  if (std::equal(cells.begin(), cells.end(), all.begin())) return;
  const Change change(*this);
  RecordCells(col);
  std::copy(cells.begin(), cells.end(), all.begin());
  Store(col, all);
}

void GroupDocument::InsertColumn(int col, int width, const Cells& cells) {
  InsertColumns(col, std::span(&width, 1), std::span(&cells, 1));
}

void GroupDocument::InsertColumns(int col, std::span<const int> widths,
                                  std::span<const Cells> cells) {
  if (widths.size() != cells.size()) ThrowUserError("GroupDocument: a width for each column");
  // A col equal to ColCount() is allowed and adds the columns at the end.
  if (col < 0 || col > ColCount()) ThrowUserError("GroupDocument: no such column");
  if (cells.empty()) return;
  // The columns are written as an edit holds them before the block changes, so cells that are
  // views of the block stay valid while they are read.
  GroupEdit edit;
  edit.kind = GroupEdit::Kind::kColumns;
  edit.col = col;
  edit.others = static_cast<int>(cells.size());
  size_t size = 0;
  for (const Cells& column : cells) {
    // Counts the width and one length byte for each row; the inner loop adds the further length
    // bytes and the text.
    size += sizeof(int) + kStepRowCount;
    for (std::string_view cell : column) size += LengthSize(cell.size()) - 1 + cell.size();
  }
  edit.bytes.resize(size);
  char* out = edit.bytes.data();
  for (size_t i = 0; i < cells.size(); ++i) {
    // Copied as bytes, since a width can fall at any alignment between records.
    std::memcpy(out, &widths[i], sizeof(int));
    out = PutRecord(out + sizeof(int), cells[i], false);
  }
  const Change change(*this);
  // Applying the edit also turns it round: none out and two in becomes two out and none in. That
  // is what undo needs, so the edit is recorded afterwards.
  ReplaceColumns(edit);
  if (MustRecord(GroupEdit::Kind::kColumns, col)) history_.Add(std::move(edit));
}

void GroupDocument::FillOpenedColumns(int col, std::span<const int> widths,
                                      std::span<const Cells> cells) {
  if (widths.size() != cells.size()) ThrowUserError("GroupDocument: a width for each column");
  const int end = col + static_cast<int>(cells.size());
  if (col < 0 || end > ColCount()) ThrowUserError("GroupDocument: no such column");
  if (cells.empty()) return;
  const Change change(*this);
  // Asks the history once for the whole range instead of for each column. Only the first and last
  // columns are tested, which relies on those between being covered with them.
  const bool covered =
      history_.Suspended() || (history_.LastCovers(GroupEdit::Kind::kCells, col) &&
                               history_.LastCovers(GroupEdit::Kind::kCells, end - 1) &&
                               history_.LastCovers(GroupEdit::Kind::kWidth, col) &&
                               history_.LastCovers(GroupEdit::Kind::kWidth, end - 1));
  for (int at = col; at < end; ++at) {
    const size_t i = static_cast<size_t>(at - col);
    // A column that has a record of its own takes the long way even when covered, because that
    // record must be released.
    if (!covered || RecordOf(at) != kEmptyRecord) {
      SetColWidth(at, widths[i]);
      SetColumnCells(at, cells[i]);
      continue;
    }
    widths_[at] = widths[i];
    records_[at] = Append(cells[i]);
  }
}

void GroupDocument::EraseColumn(int col) {
  EraseColumns(col, 1);
}

void GroupDocument::EraseColumns(int col, int count) {
  // A difference cannot overflow as col + count could, and a col past the end makes it negative,
  // so even a count of 0 is refused there.
  if (col < 0 || count < 0 || count > ColCount() - col) {
    ThrowUserError("GroupDocument: no such column");
  }
  if (count == 0) return;
  GroupEdit edit;
  edit.kind = GroupEdit::Kind::kColumns;
  edit.col = col;
  edit.count = count;
  const Change change(*this);
  ReplaceColumns(edit);
  if (MustRecord(GroupEdit::Kind::kColumns, col)) history_.Add(std::move(edit));
}

void GroupDocument::SetFont(const FontInfo& font) {
  SetProperty(&GroupProperties::font, font);
}

void GroupDocument::SetRepeatText(std::string text) {
  SetProperty(&GroupProperties::repeatText, std::move(text));
}

void GroupDocument::SetSendScanCodes(bool on) {
  SetProperty(&GroupProperties::sendScanCodes, on);
}

void GroupDocument::SetPlayback(const PlaybackOptions& options) {
  SetProperty(&GroupProperties::playback, options);
}

template <typename T>
void GroupDocument::SetProperty(T GroupProperties::*field, T value) {
  if (properties_.*field == value) return;
  const Change change(*this);
  // Must come before the assignment, as it copies the properties as they stand.
  RecordProperties();
  properties_.*field = std::move(value);
}

void GroupDocument::RecordProperties() {
  if (!MustRecord(GroupEdit::Kind::kProperties, 0)) return;
  // The whole set is copied, so the edit suits whichever property changes; column 0 is just a
  // filler.
  history_.Add(GroupEdit::Kind::kProperties, 0).properties =
      std::make_unique<GroupProperties>(properties_);
}

int GroupDocument::Undo() {
  if (!CanUndo()) return -1;
  const int before = ColCount();
  // Becomes the lowest column that the step's edits touch. The result is -1 when there is nothing
  // to undo, and also when only properties changed.
  int lowest = -1;
  history_.Undo([&](GroupEdit& edit) { lowest = Lowest(lowest, Apply(edit)); });
  Applied(before);
  return lowest;
}

int GroupDocument::Redo() {
  if (!CanRedo()) return -1;
  const int before = ColCount();
  int lowest = -1;
  // Undo left in each edit what it replaced, so the same Apply now brings it back.
  history_.Redo([&](GroupEdit& edit) { lowest = Lowest(lowest, Apply(edit)); });
  Applied(before);
  return lowest;
}

void GroupDocument::ClearHistory() {
  history_.Clear();
  if (OnChanged) OnChanged();
}

void GroupDocument::MarkSaved() {
  history_.MarkSaved();
  if (OnChanged) OnChanged();
}

bool GroupDocument::MustRecord(GroupEdit::Kind kind, int col) {
  // An edit must hold the state from before the step. A second one for a column already covered
  // would hold a state from the middle of it.
  return !history_.Suspended() && !history_.LastCovers(kind, col);
}

void GroupDocument::RecordCells(int col) {
  if (!MustRecord(GroupEdit::Kind::kCells, col)) return;
  history_.Add(GroupEdit::Kind::kCells, col)
      .bytes.assign(text_.data() + records_[col], RecordSize(records_[col]));
}

int GroupDocument::Apply(GroupEdit& edit) {
  // Each case leaves the replaced content in the edit, ready for the opposite direction.
  switch (edit.kind) {
    case GroupEdit::Kind::kCells: {
      const size_t old = records_[edit.col];
      // Copied out first, since AppendRecord can move the block.
      std::string replaced(text_.data() + old, RecordSize(old));
      records_[edit.col] = AppendRecord(edit.bytes);
      // Released before compaction, which moves records and would make old a stale offset.
      Release(old);
      edit.bytes = std::move(replaced);
      CompactIfSparse();
      return edit.col;
    }
    case GroupEdit::Kind::kWidth:
      std::swap(widths_[edit.col], edit.width);
      return edit.col;
    case GroupEdit::Kind::kColumns:
      ReplaceColumns(edit);
      return edit.col;
    case GroupEdit::Kind::kProperties:
      std::swap(properties_, *edit.properties);
      // Properties belong to no column.
      return -1;
  }
  return -1;
}

void GroupDocument::ReplaceColumns(GroupEdit& edit) {
  const auto at = static_cast<ptrdiff_t>(edit.col);
  const auto count = static_cast<ptrdiff_t>(edit.count);
  const auto others = static_cast<size_t>(edit.others);
  // Taken while the outgoing columns still have their records; it becomes the edit's content at
  // the end.
  std::string replaced = ColumnsBytes(edit.col, edit.col + edit.count);
  for (ptrdiff_t col = at; col < at + count; ++col) Release(records_[col]);
  records_.erase(records_.begin() + at, records_.begin() + at + count);
  widths_.erase(widths_.begin() + at, widths_.begin() + at + count);
  records_.insert(records_.begin() + at, others, kEmptyRecord);
  // The width 0 and the empty record only hold the places that the loop below fills.
  widths_.insert(widths_.begin() + at, others, 0);
  // Slightly generous, as bytes holds the widths too, so the appends below do not reallocate the
  // block.
  text_.reserve(text_.size() + edit.bytes.size());
  const char* in = edit.bytes.data();
  for (size_t col = static_cast<size_t>(at); col < static_cast<size_t>(at) + others; ++col) {
    std::memcpy(&widths_[col], in, sizeof(int));
    in += sizeof(int);
    const size_t size = RecordSizeAt(in);
    records_[col] = AppendRecord(std::string_view(in, size));
    in += size;
  }
  // The edit now reverses itself: count 1 and others 3 become 3 and 1, and bytes holds the one
  // column taken out.
  edit.bytes = std::move(replaced);
  std::swap(edit.count, edit.others);
  CompactIfSparse();
}

std::string GroupDocument::ColumnsBytes(int from, int to) const {
  size_t size = 0;
  for (int col = from; col < to; ++col) size += sizeof(int) + RecordSize(records_[col]);
  std::string bytes;
  bytes.reserve(size);
  for (int col = from; col < to; ++col) {
    const int width = widths_[col];
    // Each column is its width as a raw int and then its record, the layout that ReplaceColumns
    // reads and InsertColumns also writes.
    bytes.append(reinterpret_cast<const char*>(&width), sizeof width);
    bytes.append(text_.data() + records_[col], RecordSize(records_[col]));
  }
  return bytes;
}

size_t GroupDocument::AppendRecord(std::string_view record) {
  // A record as short as the empty one holds no text: all its lengths are zero.
  if (record.size() == kEmptyRecordSize) return kEmptyRecord;
  const size_t at = text_.size();
  text_.append(record);
  // Only records of their own are counted; the shared one returned above adds nothing, just as
  // Release takes nothing off for it.
  usedBytes_ += record.size();
  return at;
}

void GroupDocument::EndChange() {
  // Close stands first so that it runs even when there is no handler.
  if (history_.Close() && OnChanged) OnChanged();
}

void GroupDocument::Applied(int colsBefore) {
  // Undo and Redo report here because Apply opens no Change that would do it.
  if (ColCount() < colsBefore && OnColumnsCut) OnColumnsCut();
  if (OnChanged) OnChanged();
}

size_t GroupDocument::RecordSizeAt(const char* start) {
  const char* at = start;
  size_t cellBytes = 0;
  for (int row = 0; row < kStepRowCount; ++row) cellBytes += LengthAt(at);
  // The loop has moved at behind the lengths. One text of 200 bytes among empty rows gives
  // kStepRowCount + 1 bytes of lengths and 200 of text.
  return static_cast<size_t>(at - start) + cellBytes;
}

void GroupDocument::Store(int col, const Cells& cells) {
  const size_t old = RecordOf(col);
  // cells may be views of the old record, so it is released, and the block compacted, only after
  // they are copied.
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
  // Lengths below 0x80 are already counted at a byte each, so the second pass is for longer ones.
  if (longest >= 0x80) {
    for (std::string_view cell : cells) size += LengthSize(cell.size()) - 1;
  }
  // Cells that lie in the block would move with it if it grows: they are copied out first.
  if (inBlock && text_.size() + size > text_.capacity()) {
    scratch_.clear();
    for (std::string_view cell : cells) scratch_ += cell;
    // The views are made after the last append, as each append could still move scratch_.
    Cells moved;
    size_t at = 0;
    for (size_t row = 0; row < cells.size(); ++row) {
      moved[row] = std::string_view(scratch_.data() + at, cells[row].size());
      at += cells[row].size();
    }
    // The cells now lie in scratch_, outside the block, so this call does not come back here.
    return Append(std::span(moved.data(), cells.size()));
  }
  const size_t record = text_.size();
  // Growing the block writes zeros: the empty rows' lengths are in place.
  text_.resize(record + size);
  PutRecord(text_.data() + record, cells, longest < 0x80);
  // Cells that are all empty get a record of their own here, not the shared one. SetColCount
  // therefore knows an empty column by its record's size, not its offset.
  usedBytes_ += size;
  return record;
}

void GroupDocument::Release(size_t record) {
  // Only the count drops; the bytes stay readable until the block is compacted.
  if (record != kEmptyRecord) usedBytes_ -= RecordSize(record);
}

void GroupDocument::CompactIfSparse() {
  const size_t garbage = text_.size() - kEmptyRecordSize - usedBytes_;
  // With 6000 bytes in use, 5000 of garbage stay and 7000 are cleared. With 1000 in use, 4000
  // stay, being under the minimum.
  if (garbage < kMinGarbageToCompact || garbage <= usedBytes_) return;
  std::string compact(kEmptyRecordSize, '\0');
  compact.reserve(kEmptyRecordSize + usedBytes_);
  for (size_t& record : records_) {
    // The new block starts with the same zeros, so offset 0 stays right.
    if (record == kEmptyRecord) continue;
    const size_t size = RecordSize(record);
    const size_t moved = compact.size();
    compact.append(text_.data() + record, size);
    // record refers to the entry in records_, so this points the column at its new place.
    record = moved;
  }
  // usedBytes_ stays as it is, since the live records were copied unchanged.
  text_ = std::move(compact);
}
