#include "group/group_history.h"

#include <utility>

namespace {

// The heap a string takes beyond its own size: none while its text fits inside it.
size_t HeapOf(const std::string& text) {
  return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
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
    weight +=
        sizeof(GroupProperties) + HeapOf(properties->font.name) + HeapOf(properties->repeatText);
  }
  return weight;
}

bool GroupHistory::Close() {
  if (--depth_ > 0 || pending_.empty()) return false;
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

void GroupHistory::Forget() {
  if (steps_.empty() && pending_.empty() && saved_ == kNoSavedPoint) return;
  Clear();
  saved_ = kNoSavedPoint;
}

void GroupHistory::Add(GroupEdit edit) {
  if (!pending_.empty() && pending_.back().Absorb(edit)) return;
  pending_.push_back(std::move(edit));
}

void GroupHistory::Clear() {
  const bool atSaved = !Modified();
  dropped_ += done_;
  done_ = 0;
  steps_.clear();
  pending_.clear();
  bytes_ = 0;
  saved_ = atSaved ? Position() : kNoSavedPoint;
}

size_t GroupHistory::WeightOf(const Step& step) {
  size_t weight = sizeof(Step) + (step.edits.capacity() - step.edits.size()) * sizeof(GroupEdit);
  for (const GroupEdit& edit : step.edits) weight += edit.Weight();
  return weight;
}

void GroupHistory::Reweigh(Step& step) {
  bytes_ -= step.weight;
  step.weight = WeightOf(step);
  bytes_ += step.weight;
}

void GroupHistory::DropRedo() {
  if (done_ == steps_.size()) return;
  for (size_t undone = done_; undone < steps_.size(); ++undone) bytes_ -= steps_[undone].weight;
  steps_.erase(steps_.begin() + static_cast<ptrdiff_t>(done_), steps_.end());
  if (saved_ != kNoSavedPoint && saved_ > Position()) saved_ = kNoSavedPoint;
}

void GroupHistory::Bound() {
  size_t drop = 0;
  size_t bytes = bytes_;
  while (steps_.size() - drop > 1 &&
         (steps_.size() - drop > limits_.steps || bytes > limits_.bytes)) {
    bytes -= steps_[drop++].weight;
  }
  if (drop == 0) return;
  steps_.erase(steps_.begin(), steps_.begin() + static_cast<ptrdiff_t>(drop));
  bytes_ = bytes;
  done_ -= drop;
  dropped_ += drop;
  if (saved_ != kNoSavedPoint && saved_ < dropped_) saved_ = kNoSavedPoint;
}
