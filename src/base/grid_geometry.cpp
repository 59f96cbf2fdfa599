#include "base/grid_geometry.h"

#include <algorithm>
#include <cstdlib>

GridGeometry::GridGeometry(int rowCount, int rowHeight)
    : rowCount_(rowCount), rowHeight_(rowHeight) {}

void GridGeometry::SetColWidths(const std::vector<int>& widths) {
  widths_ = widths;
  SetLeftCol(leftCol_);
}

void GridGeometry::SetDpi(int dpi) {
  dpi_ = dpi;
  SetLeftCol(leftCol_);
}

void GridGeometry::SetClientSize(int width, int height) {
  clientWidth_ = std::max(width, 0);
  clientHeight_ = std::max(height, 0);
  SetLeftCol(leftCol_);
}

void GridGeometry::SetLeftCol(int col) {
  leftCol_ = std::clamp(col, 1, MaxLeftCol());
}

int GridGeometry::MaxLeftCol() const {
  return ColCount() < 2 ? 1 : FirstColFitting(1, ColCount() - 1);
}

GridScrollRange GridGeometry::ScrollRange() const {
  // The page is what fits at the far right, so the largest position, max - page + 1, is
  // MaxLeftCol().
  const int last = std::max(ColCount() - 1, 1);
  return {1, last, last - MaxLeftCol() + 1};
}

void GridGeometry::ScrollInView(int col) {
  if (col < 1 || col >= ColCount()) return;
  leftCol_ = col < leftCol_ ? col : FirstColFitting(leftCol_, col);
}

std::optional<GridRect> GridGeometry::CellRect(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= rowCount_) return std::nullopt;
  if (col != 0 && col < leftCol_) return std::nullopt;
  const int64_t top = int64_t{row} * RowPitch();
  int64_t left = 0;
  if (col != 0) {
    left = Extent(0);
    for (int c = leftCol_; c < col && left < clientWidth_; ++c) left += Extent(c);
  }
  if (left >= clientWidth_ || top >= clientHeight_) return std::nullopt;
  const int x = static_cast<int>(left);
  const int y = static_cast<int>(top);
  return GridRect{x, y, x + Extent(col) - kGridLineWidth, y + RowHeight()};
}

std::optional<GridCell> GridGeometry::HitTest(int x, int y) const {
  if (x < 0 || y < 0 || x >= clientWidth_ || y >= clientHeight_ || ColCount() == 0) {
    return std::nullopt;
  }
  const int row = y / RowPitch();
  if (row >= rowCount_) return std::nullopt;
  if (x < Extent(0)) return GridCell{0, row};
  int64_t right = Extent(0);
  for (int c = leftCol_; c < ColCount(); ++c) {
    right += Extent(c);
    if (x < right) return GridCell{c, row};
  }
  return std::nullopt;
}

int GridGeometry::Extent(int col) const {
  return ScaleForDpi(std::clamp(widths_[col], 0, kMaxDrawnColWidth), dpi_) + kGridLineWidth;
}

GridPoint GridGeometry::TextOrigin(int col, const GridRect& cell, int32_t fontHeight, int dpi) {
  // The halving truncates toward zero, also when the font is taller than the cell.
  const int64_t height = (std::llabs(int64_t{fontHeight}) * dpi + kDesignDpi / 2) / kDesignDpi;
  const int64_t y = cell.top + (int64_t{cell.bottom} - cell.top - height) / 2;
  return {cell.left + ScaleForDpi(col == 0 ? 2 : 1, dpi), static_cast<int>(y)};
}

int GridGeometry::ScrollRoom() const {
  return ColCount() == 0 ? 0 : std::max(clientWidth_ - Extent(0), 0);
}

int GridGeometry::FirstColFitting(int first, int last) const {
  int64_t used = 0;
  int col = last + 1;
  while (col > first && used + Extent(col - 1) <= ScrollRoom()) used += Extent(--col);
  return std::min(col, last);
}
