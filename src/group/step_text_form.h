// Steps taken out of a group and put back, as the editor's Copy, Cut and Paste move them: the
// cells and width of each step, and the two forms they travel in on the clipboard.
//
// The readable form is text a person can read, post, edit in Notepad and paste back exactly.
// Its first line is the header "Strokewright steps 1" (the form's version at the end); then one
// line per step: the key name, the key value, then only the rows that differ from a new
// step's, as words:
//
//   Strokewright steps 1
//   a 65
//   A 65 shift
//   F5 116 ctrl alt pause=100
//   Enter 13 hold=20
//   [Text] "Dear Sir,\r\nthank you." pause=500
//   [Text] hunter2 type
//   [Variable] 1(1)
//
// - shift, ctrl, alt: that cell is "1"; left out, it is "0". Any other text is written
//   shift=TEXT (shift="" for an empty cell).
// - pause=TEXT: the Time(millisecond) cell; left out, it is "0".
// - hold=TEXT: the Hold(millisecond) cell; left out, it is empty.
// - type: the Type Text cell is "1"; type=TEXT any other text; left out, it is empty.
// A cell is written as it is when it is printable ASCII without blanks, quotes or backslashes;
// otherwise in double quotes, where \" is a quote, \\ a backslash, \r, \n and \t a carriage
// return, a line feed and a tab, and \xHH a byte of the text's UTF-8 (written for the other
// control characters, for the few characters that an editor may drop or take for a line break,
// and for bytes that are not UTF-8). Any other character stands for itself.
// Words are parted by blanks or tabs; the words of the rows may come in any order, and case
// does not matter in them or in the header. Blank lines, blanks around words, a byte order mark
// and blank lines before the header are ignored; lines may end in CR LF, LF or CR. The form
// carries no widths: steps read from it have width 0, and the paste measures them.
//
// The private form carries every cell and every width exactly, for a paste inside the
// program: the bytes "Strokewright steps" and a zero, the version (32 bits, little-endian),
// then, in version 1, the number of steps and each step as its width and its cells in row
// order, every cell as its length in bytes and its bytes; every number 32 bits, little-endian.
// Bytes after the last step are ignored (the clipboard may hand over a block rounded up).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/user_error.h"
#include "group/group_document.h"
#include "group/group_layout.h"

// Steps taken out of a group or read from the clipboard: each step's width and its cells, the
// cells of all steps in one block of text, so that a step costs little more than its text and
// many steps are read without a string each.
class CopiedSteps {
 public:
  using Cells = GroupDocument::Cells;

  size_t Count() const { return widths_.size(); }
  bool Empty() const { return widths_.empty(); }

  // In pixels at 96 DPI, as the group keeps it; 0 when the form the step came in does not
  // carry it. Steps out of range throw.
  int Width(size_t step) const { return widths_.at(step); }
  void SetWidth(size_t step, int width) { widths_.at(step) = width; }
  const std::vector<int>& Widths() const { return widths_; }

  // The step's cells, row 0 first, as views that hold until the next Add.
  Cells StepCells(size_t step) const;
  // The bytes of all steps' cells.
  size_t TextSize() const { return text_.size(); }

  // Adds a step of the width and cells, the rows after them empty.
  void Add(int width, std::span<const std::string_view> cells);
  void Add(int width, const Cells& cells) { Add(width, std::span<const std::string_view>(cells)); }

  bool operator==(const CopiedSteps&) const = default;

 private:
  friend class StepsBuilder;

  std::string text_;
  // Where each cell ends in text_, kStepRowCount a step; a cell starts where the one before
  // it ends.
  std::vector<size_t> ends_;
  std::vector<int> widths_;
};

// The most steps one copy or paste moves, so that a text of megabytes of tiny lines cannot
// make the program take gigabytes: a step takes some 40 bytes besides its text while it
// travels (72 on a 64-bit build), and some 20 more in the group.
inline constexpr size_t kMaxCopiedSteps = 1000000;

// The steps of columns firstCol to firstCol + count - 1, cut short at the insertion column,
// which is no step: the result's Count() is how many were copied. Throws UserError for a
// firstCol outside the step columns and the insertion column, a negative count, or more than
// kMaxCopiedSteps steps.
CopiedSteps CopySteps(const GroupDocument& group, int firstCol, int count);

// Inserts the steps, in their order, in front of column col (1 to the insertion column), with
// the widths they carry: a caller measures steps of width 0 before it inserts them. At the
// insertion column they are appended, as a new step is, and the insertion column after them
// is empty and of the default width. One step of the group's history; in time linear in the
// group and the steps. Throws UserError for any other col.
void InsertSteps(GroupDocument& group, int col, const CopiedSteps& steps);

// The readable form of the steps, its lines ended by CR LF.
std::string StepsText(const CopiedSteps& steps);

// The steps of a text in the readable form. nullopt when the text is not in that form at all:
// its first line that is not blank is not a header. A text in the form that is damaged, of
// another version, of more than kMaxCopiedSteps steps or with a cell longer than maxCellLength
// bytes throws UserError naming the line ("Line 3: ..."); nothing is half read.
std::optional<CopiedSteps> ReadStepsText(std::string_view text,
                                         size_t maxCellLength = kMaxCellLength);

// The private form of the steps.
std::string StepsBytes(const CopiedSteps& steps);

// The steps of bytes in the private form; nullopt when they are not that form, of a version
// this program does not know, cut short or damaged.
std::optional<CopiedSteps> ReadStepsBytes(std::string_view bytes);

// Inserts the steps of bytes in the private form as InsertSteps inserts them, straight from the
// bytes; false, with nothing inserted, for bytes that ReadStepsBytes gives nullopt for. The
// widths are those the bytes carry.
bool InsertStepsBytes(GroupDocument& group, int col, std::string_view bytes);
