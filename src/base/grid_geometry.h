// Where the cells of a string grid lie in its client area, for painting and for hit-testing
// alike: column 0 is fixed at the left edge and stays there, the columns after it scroll
// sideways by whole columns, the rows do not scroll.
//
// Every cell is followed by a grid line of kGridLineWidth pixels on its right and below it.
// A cell's rectangle excludes those lines; hit-testing gives each line to the cell on its
// left or above it, so every pixel of the grid belongs to exactly one cell.
//
// Widths, the row height and the text's indents are 96-DPI numbers, placed at the grid's
// DPI; the grid lines stay one pixel wide, as the system's own lines do.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/dpi_scale.h"

struct GridRect {
  int left = 0;
  int top = 0;
  int right = 0;  // exclusive, like a Win32 RECT
  int bottom = 0;
  bool operator==(const GridRect&) const = default;
};

struct GridCell {
  int col = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

struct GridPoint {
  int x = 0;
  int y = 0;
  bool operator==(const GridPoint&) const = default;
};

// Values for a scroll bar whose position is the left column: SetScrollInfo with this range
// and page lets the thumb reach exactly MaxLeftCol().
struct GridScrollRange {
  int min = 1;
  int max = 1;
  int page = 1;
  bool operator==(const GridScrollRange&) const = default;
};

class GridGeometry {
 public:
  static constexpr int kGridLineWidth = 1;
  // Widths are drawn within 0..kMaxDrawnColWidth, so that widths from a file, however large
  // or negative, keep every coordinate in range.
  static constexpr int kMaxDrawnColWidth = 32767;

  GridGeometry(int rowCount, int rowHeight);

  // The DPI at which the cells are laid out; the client size is in its pixels.
  void SetDpi(int dpi);

  // Column widths, column 0 first. The left column is kept in range.
  void SetColWidths(const std::vector<int>& widths);
  void SetClientSize(int width, int height);

  // The first scrollable column in view, from 1 to MaxLeftCol().
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int col);  // clamped to 1..MaxLeftCol()

  // The largest left column: the one from which the last column is fully in view, or the
  // last column itself when it is wider than the room beside column 0.
  int MaxLeftCol() const;
  GridScrollRange ScrollRange() const;

  // Scrolls as little as possible to bring column col fully into view (its left part when
  // it is wider than the view). Column 0 is always in view.
  void ScrollInView(int col);

  // The cell's rectangle at the current scroll position; nullopt when the cell does not
  // exist or does not start inside the client area (scrolled out to the left, or beyond
  // the right or bottom edge).
  std::optional<GridRect> CellRect(int col, int row) const;

  // The cell under client point (x, y), grid lines included; nullopt outside the cells.
  std::optional<GridCell> HitTest(int x, int y) const;

  // Where a cell's text starts: vertically centred for a font of the given 96-DPI height
  // (its absolute value counts), 2 pixels in from the left in column 0 and 1 elsewhere,
  // these numbers scaled to dpi.
  static GridPoint TextOrigin(int col, const GridRect& cell, int32_t fontHeight,
                              int dpi = kDesignDpi);

 private:
  int ColCount() const { return static_cast<int>(widths_.size()); }
  // The column's drawn width plus its grid line.
  int Extent(int col) const;
  int RowHeight() const { return ScaleForDpi(rowHeight_, dpi_); }
  int RowPitch() const { return RowHeight() + kGridLineWidth; }
  int ScrollRoom() const;
  // The first column from which columns through last fit in the scrolling room, not below
  // first; last itself when it alone does not fit.
  int FirstColFitting(int first, int last) const;

  int rowCount_;
  int rowHeight_;
  // As given: a long grid's widths are copied on every edit, and only the columns in view and
  // those at the far right are ever read.
  std::vector<int> widths_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int leftCol_ = 1;
  int dpi_ = kDesignDpi;
};
