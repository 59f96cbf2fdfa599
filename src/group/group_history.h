// The undo history of a group document: its steps, how far they are done, the saved point,
// and the bounds on what it keeps. The document makes the edits and applies them; the history
// gathers them into steps, hands a step back to undo or redo, and drops what it cannot keep.
//
// Bounds: at most limits.steps steps and limits.bytes bytes, the oldest steps dropped first
// when a new step is recorded. The newest step is always kept, also when it alone weighs more
// than the byte bound (a Delete All of a huge group): the most recent edit is the one most
// worth taking back, and what it holds is the columns it took out of the document, no more
// than the document held before it. The next step recorded drops it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "group/group_properties.h"

// One change to the document as the history keeps it: the state that the change replaced.
// Applying an edit puts that state back and keeps the state it replaces in turn, so the same
// edit undoes and redoes: a step is undone by applying its edits last first, and redone by
// applying them in order.
struct GroupEdit {
  enum class Kind : uint8_t {
    kCells,       // column col's cells, as its record in the document's block
    kWidth,       // column col's width
    kColumns,     // the count columns at col stand where the others columns in bytes stood
    kProperties,  // the font, the repeat text and the options
  };

  // Whether this edit, the last of its step, already holds the state that an edit of kind at
  // column col would keep: then that edit need not be kept, as undoing this one puts back what
  // both changed. Columns the edit put in cover their cells and widths.
  bool Covers(Kind other, int otherCol) const;
  // Takes next into this edit when next replaces the columns right behind the ones this edit
  // put in, as inserting or erasing columns one by one from the first onwards does; true when
  // it did. One edit for many columns undoes them in one pass.
  bool Absorb(GroupEdit& next);
  // The memory the edit takes, its own size included.
  size_t Weight() const;

  Kind kind = Kind::kCells;
  int32_t col = 0;
  int32_t count = 0;
  int32_t others = 0;
  int32_t width = 0;
  // kCells: the column's record. kColumns: each held column's width (4 bytes, in the machine's
  // order) and then its record, column after column.
  std::string bytes;
  std::unique_ptr<GroupProperties> properties;
};

struct GroupHistoryLimits {
  size_t steps = 1000;
  size_t bytes = size_t{32} << 20;
};

class GroupHistory {
 public:
  explicit GroupHistory(GroupHistoryLimits limits);
  ~GroupHistory();
  GroupHistory(const GroupHistory&) = delete;
  GroupHistory& operator=(const GroupHistory&) = delete;

  // A scope of edits: the edits added while scopes are open form one step, made when the
  // outermost closes; Close says whether it made one (a scope with no edit makes none). Steps
  // that were undone are dropped then.
  void Open() { ++depth_; }
  bool Close() { return --depth_ == 0 && !pending_.empty() && Commit(); }

  // While suspended, the document's changes are not recorded. Suspending drops every step, the
  // open step's edits too, and the saved point: the steps would no longer fit the document once
  // it changes unrecorded.
  void Suspend();
  void Resume() { --suspended_; }
  bool Suspended() const { return suspended_ > 0; }

  // Whether the last edit of the open step covers an edit of kind at col (GroupEdit::Covers).
  bool LastCovers(GroupEdit::Kind kind, int col) const {
    return !pending_.empty() && pending_.back().Covers(kind, col);
  }
  // Adds an edit to the open step, which a scope must hold open: one of kind at col for the
  // caller to fill, or one filled already, which may merge into the last (GroupEdit::Absorb).
  GroupEdit& Add(GroupEdit::Kind kind, int col);
  void Add(GroupEdit&& edit);

  // Never while a scope is open: the step it is making is not done yet.
  bool CanUndo() const { return depth_ == 0 && done_ > 0; }
  bool CanRedo() const { return depth_ == 0 && first_ + done_ < steps_.size(); }
  // Hands the last done step's edits to apply, last first, and counts it undone; Redo hands the
  // first undone step's, in order, and counts it done. Only when CanUndo / CanRedo.
  template <typename Apply>
  void Undo(Apply&& apply) {
    Step& step = steps_[first_ + --done_];
    for (auto edit = step.edits.rbegin(); edit != step.edits.rend(); ++edit) apply(*edit);
    Reweigh(step);
  }
  template <typename Apply>
  void Redo(Apply&& apply) {
    Step& step = steps_[first_ + done_++];
    for (GroupEdit& edit : step.edits) apply(edit);
    Reweigh(step);
  }

  // Drops every step, the open step's edits too; the saved point stays where the document is
  // when it was there.
  void Clear();

  // Whether the document differs from the saved point: the open step has edits, or the steps
  // done are not those done at the saved point, or the saved point was dropped.
  bool Modified() const { return !pending_.empty() || saved_ != Position(); }
  void MarkSaved() { saved_ = Position(); }

  // The memory the kept steps take.
  size_t Bytes() const { return bytes_ + steps_.capacity() * sizeof(Step); }

 private:
  struct Step {
    std::vector<GroupEdit> edits;
    size_t weight = 0;
  };
  static constexpr uint64_t kNoSavedPoint = UINT64_MAX;

  // Steps are counted from the first ever recorded, so a position outlives the steps dropped
  // before it.
  uint64_t Position() const { return dropped_ + done_; }
  // Makes the open step's edits a step; true.
  bool Commit();
  static size_t WeightOf(const Step& step);
  void Reweigh(Step& step);
  void DropRedo();
  void Bound();

  GroupHistoryLimits limits_;
  // The steps kept are steps_[first_] on, the oldest first; those before are dropped ones,
  // emptied, which leave the vector in a batch once they are half of it: at the bound each new
  // step drops one, and moving all the others each time would cost as much as they are many.
  std::vector<Step> steps_;
  size_t first_ = 0;
  // What the kept steps' edits take; Bytes adds the vector's own.
  size_t bytes_ = 0;
  // The kept steps' first done_ are done, the rest undone.
  size_t done_ = 0;
  uint64_t dropped_ = 0;
  uint64_t saved_ = 0;
  std::vector<GroupEdit> pending_;
  int depth_ = 0;
  int suspended_ = 0;
};
