#include "group/group_document.h"

#include <algorithm>
#include <numeric>
#include <utility>

GroupDocument::GroupDocument() {
  Cells titles;
  std::copy(kStepRowTitles.begin(), kStepRowTitles.end(), titles.begin());
  InsertColumn(0, kTitleColWidth, std::move(titles));
  SetColCount(2);
}

void GroupDocument::SetColCount(int count) {
  const int before = ColCount();
  if (count < 2) {
    // Below 2 the group still keeps its insertion column, as a column new from scratch.
    Truncate(1);
    count = 2;
  }
  if (count < ColCount()) Truncate(count);
  const int first = static_cast<int>(cells_.size());
  cells_.resize(cells_.size() + (count - ColCount()));
  for (int slot = first; slot < static_cast<int>(cells_.size()); ++slot) order_.push_back(slot);
  widths_.resize(count, kDefaultColWidth);
  if (count < before && OnColumnsCut) OnColumnsCut();
}

void GroupDocument::InsertColumn(int col, int width, Cells cells) {
  widths_.insert(widths_.begin() + col, width);
  order_.insert(order_.begin() + col, static_cast<int>(cells_.size()));
  cells_.push_back(std::move(cells));
}

void GroupDocument::EraseColumn(int col) {
  const int slot = order_.at(col);
  widths_.erase(widths_.begin() + col);
  order_.erase(order_.begin() + col);
  // The last slot's cells move into the freed one, so that the block keeps no holes.
  const int last = static_cast<int>(cells_.size()) - 1;
  if (slot != last) {
    cells_[slot] = std::move(cells_[last]);
    *std::find(order_.begin(), order_.end(), last) = slot;
  }
  cells_.pop_back();
}

void GroupDocument::Truncate(int count) {
  std::vector<Cells> kept;
  kept.reserve(count);
  for (int col = 0; col < count; ++col) kept.push_back(std::move(CellsOf(col)));
  cells_ = std::move(kept);
  order_.resize(count);
  std::iota(order_.begin(), order_.end(), 0);
  widths_.resize(count);
}
