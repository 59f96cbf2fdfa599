#include "group/group_history.h"

#include <utility>

namespace {

// What the heap keeps beside each block it hands out, about: its size and alignment.
constexpr size_t kBlockOverhead = 2 * sizeof(void*);

// The heap a string takes beyond its own size: none while its text fits inside it.
size_t HeapOf(const std::string& text) {
  return text.capacity() > std::string().capacity() ? text.capacity() + 1 + kBlockOverhead : 0;
}

}  // namespace

bool GroupEdit::Covers(Kind other, int otherCol) const {
  switch (kind) {
    case Kind::kCells:
    case Kind::kWidth:
      return other == kind && otherCol == col;
    case Kind::kColumns:
      return (other == Kind::kCells || other == Kind::kWidth) && otherCol >= col &&
             otherCol < col + count;
    case Kind::kProperties:
      return other == Kind::kProperties;
  }
  return false;
}

bool GroupEdit::Absorb(GroupEdit& next) {
  if (kind != Kind::kColumns || next.kind != Kind::kColumns || next.col != col + count) {
    return false;
  }
  count += next.count;
  others += next.others;
  bytes += next.bytes;
  return true;
}

size_t GroupEdit::Weight() const {
  size_t weight = sizeof(GroupEdit) + HeapOf(bytes);
  if (properties) {
    weight += kBlockOverhead + sizeof(GroupProperties) + HeapOf(properties->font.name) +
              HeapOf(properties->repeatText);
  }
  return weight;
}

GroupHistory::GroupHistory(GroupHistoryLimits limits) : limits_(limits) {}

GroupHistory::~GroupHistory() = default;

bool GroupHistory::Commit() {
  DropRedo();
  Step step{std::move(pending_)};
  pending_.clear();
  step.edits.shrink_to_fit();
  step.weight = WeightOf(step);
  bytes_ += step.weight;
  steps_.push_back(std::move(step));
  ++done_;
  Bound();
  return true;
}

void GroupHistory::Suspend() {
  if (suspended_++ > 0) return;
  Clear();
  saved_ = kNoSavedPoint;
}

// Made whole and moved in, as the other Add does, so that the two share the vector's growth.
GroupEdit& GroupHistory::Add(GroupEdit::Kind kind, int col) {
  GroupEdit edit;
  edit.kind = kind;
  edit.col = col;
  pending_.push_back(std::move(edit));
  return pending_.back();
}

void GroupHistory::Add(GroupEdit&& edit) {
  if (!pending_.empty() && pending_.back().Absorb(edit)) return;
  pending_.push_back(std::move(edit));
}

void GroupHistory::Clear() {
  const bool atSaved = !Modified();
  dropped_ += done_;
  done_ = 0;
  // The vector's memory goes too: a history cleared holds nothing.
  std::vector<Step>().swap(steps_);
  first_ = 0;
  pending_.clear();
  bytes_ = 0;
  saved_ = atSaved ? Position() : kNoSavedPoint;
}

size_t GroupHistory::WeightOf(const Step& step) {
  // Each edit counts its own room in the edits' block; the block adds its spare room.
  size_t weight = (step.edits.capacity() - step.edits.size()) * sizeof(GroupEdit) + kBlockOverhead;
  for (const GroupEdit& edit : step.edits) weight += edit.Weight();
  return weight;
}

void GroupHistory::Reweigh(Step& step) {
  bytes_ -= step.weight;
  step.weight = WeightOf(step);
  bytes_ += step.weight;
}

void GroupHistory::DropRedo() {
  const size_t firstUndone = first_ + done_;
  if (firstUndone == steps_.size()) return;
  for (size_t undone = firstUndone; undone < steps_.size(); ++undone) {
    bytes_ -= steps_[undone].weight;
  }
  steps_.erase(steps_.begin() + static_cast<ptrdiff_t>(firstUndone), steps_.end());
  if (saved_ != kNoSavedPoint && saved_ > Position()) saved_ = kNoSavedPoint;
}

void GroupHistory::Bound() {
  while (steps_.size() - first_ > 1 &&
         (steps_.size() - first_ > limits_.steps || Bytes() > limits_.bytes)) {
    bytes_ -= steps_[first_].weight;
    steps_[first_] = Step{};
    ++first_;
    --done_;
    ++dropped_;
  }
  if (saved_ != kNoSavedPoint && saved_ < dropped_) saved_ = kNoSavedPoint;
  if (first_ > 0 && first_ >= steps_.size() / 2) {
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<ptrdiff_t>(first_));
    first_ = 0;
  }
}
