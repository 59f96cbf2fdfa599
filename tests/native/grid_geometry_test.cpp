#include "base/grid_geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kRows = 6;
constexpr int kRowHeight = 30;

GridGeometry Geometry(const std::vector<int>& widths, int clientWidth, int clientHeight = 300) {
  GridGeometry geometry(kRows, kRowHeight);
  geometry.SetColWidths(widths);
  geometry.SetClientSize(clientWidth, clientHeight);
  return geometry;
}

bool Contains(const GridRect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

TEST(GridGeometry, CellsFollowEachOtherWithOneGridLineBetween) {
  const GridGeometry g = Geometry({86, 28, 40, 26}, 400);
  EXPECT_EQ(g.CellRect(0, 0), (GridRect{0, 0, 86, 30}));
  EXPECT_EQ(g.CellRect(1, 0), (GridRect{87, 0, 115, 30}));
  EXPECT_EQ(g.CellRect(2, 1), (GridRect{116, 31, 156, 61}));
  EXPECT_EQ(g.CellRect(3, 5), (GridRect{157, 155, 183, 185}));
  EXPECT_EQ(g.CellRect(4, 0), std::nullopt);
  EXPECT_EQ(g.CellRect(1, 6), std::nullopt);
  EXPECT_EQ(g.HitTest(184, 0), std::nullopt);  // right of the last column's grid line
  EXPECT_EQ(g.HitTest(0, 186), std::nullopt);  // below the last row's grid line
}

// Every pixel of the client area hits the cell whose rectangle or trailing grid line holds
// it, and no other; at every scroll position, with empty and negative widths among them.
TEST(GridGeometry, HitTestAgreesWithCellRectsAtEveryScrollPosition) {
  GridGeometry g = Geometry({86, 28, 40, 0, -5, 26, 60, 33}, 210, 170);
  ASSERT_GT(g.MaxLeftCol(), 3);
  for (int left = 1; left <= g.MaxLeftCol(); ++left) {
    g.SetLeftCol(left);
    ASSERT_EQ(g.LeftCol(), left);
    std::vector<std::pair<GridCell, GridRect>> rects;
    for (int col = 0; col < 8; ++col) {
      for (int row = 0; row < kRows; ++row) {
        if (auto r = g.CellRect(col, row)) rects.push_back({{col, row}, *r});
      }
    }
    for (int y = 0; y < 170; ++y) {
      for (int x = 0; x < 210; ++x) {
        const std::optional<GridCell> hit = g.HitTest(x, y);
        bool hitHasRect = false;
        for (const auto& [cell, r] : rects) {
          if (Contains(r, x, y)) {
            ASSERT_EQ(hit, cell) << x << "," << y << " left " << left;
          }
          if (hit == cell) {
            hitHasRect = true;
            ASSERT_TRUE(Contains({r.left, r.top, r.right + 1, r.bottom + 1}, x, y))
                << x << "," << y << " left " << left;
          }
        }
        ASSERT_TRUE(!hit || hitHasRect) << x << "," << y << " left " << left;
      }
    }
  }
}

TEST(GridGeometry, FixedColumnStaysAtLeftEdgeWhenScrolled) {
  GridGeometry g = Geometry({86, 28, 40, 26}, 150);
  g.SetLeftCol(3);
  ASSERT_EQ(g.LeftCol(), 3);
  EXPECT_EQ(g.CellRect(0, 2), (GridRect{0, 62, 86, 92}));
  EXPECT_EQ(g.CellRect(3, 2), (GridRect{87, 62, 113, 92}));
  EXPECT_EQ(g.CellRect(1, 2), std::nullopt);
  EXPECT_EQ(g.CellRect(2, 2), std::nullopt);
  EXPECT_EQ(g.HitTest(5, 65), (GridCell{0, 2}));
  EXPECT_EQ(g.HitTest(90, 5), (GridCell{3, 0}));
  EXPECT_EQ(g.HitTest(114, 5), std::nullopt);
}

TEST(GridGeometry, LeftColumnStaysWithinScrollRange) {
  GridGeometry g = Geometry({86, 28, 40, 26}, 150);  // room beside column 0 for column 3 alone
  EXPECT_EQ(g.MaxLeftCol(), 3);
  EXPECT_EQ(g.ScrollRange(), (GridScrollRange{1, 3, 1}));
  g.SetLeftCol(99);
  EXPECT_EQ(g.LeftCol(), 3);
  g.SetLeftCol(0);
  EXPECT_EQ(g.LeftCol(), 1);

  g.SetLeftCol(3);
  g.SetClientSize(400, 300);  // everything fits: scrolled back to the start
  EXPECT_EQ(g.LeftCol(), 1);
  EXPECT_EQ(g.ScrollRange(), (GridScrollRange{1, 3, 3}));

  g.SetClientSize(160, 300);  // room for columns 2 and 3
  g.SetLeftCol(2);
  ASSERT_EQ(g.LeftCol(), 2);
  g.SetColWidths({86, 28});  // fewer columns
  EXPECT_EQ(g.LeftCol(), 1);
}

TEST(GridGeometry, ScrollRangeEndsAtMaxLeftCol) {
  const GridGeometry g = Geometry({86, 50, 50, 50, 50, 20, 20}, 200);
  const GridScrollRange range = g.ScrollRange();
  EXPECT_EQ(range.max - range.page + 1, g.MaxLeftCol());
  EXPECT_EQ(g.MaxLeftCol(), 4);
}

TEST(GridGeometry, ScrollInViewMovesAsLittleAsNeeded) {
  GridGeometry g = Geometry({86, 50, 50, 50, 50, 200}, 200);  // room for two 50s
  const struct {
    int col, leftCol;
  } steps[] = {{2, 1}, {3, 2}, {4, 3}, {3, 3}, {2, 2}, {1, 1}, {5, 5}, {0, 5}, {6, 5}, {4, 4}};
  for (const auto& s : steps) {
    g.ScrollInView(s.col);
    EXPECT_EQ(g.LeftCol(), s.leftCol) << s.col;
  }
}

TEST(GridGeometry, TextIsCentredVerticallyTruncatingTowardZero) {
  const GridRect cell{10, 31, 60, 61};
  const struct {
    int col;
    int32_t height;
    GridPoint origin;
  } cases[] = {{0, -11, {12, 40}},
               {1, 11, {11, 40}},
               {2, -35, {11, 29}},  // (30 - 35) / 2 is -2, not -3
               {1, 30, {11, 31}},
               {1, INT_MIN, {11, 31 + (30 - 2147483648LL) / 2}}};
  for (const auto& c : cases) {
    EXPECT_EQ(GridGeometry::TextOrigin(c.col, cell, c.height), c.origin) << c.height;
  }
}

TEST(GridGeometry, HugeAndNegativeWidthsStayInRange) {
  GridGeometry g = Geometry({86, INT_MAX, -5, INT_MAX}, 300);
  EXPECT_EQ(g.CellRect(1, 0), (GridRect{87, 0, 87 + GridGeometry::kMaxDrawnColWidth, 30}));
  EXPECT_EQ(g.CellRect(2, 0), std::nullopt);
  EXPECT_EQ(g.HitTest(299, 0), (GridCell{1, 0}));
  EXPECT_EQ(g.MaxLeftCol(), 3);
  g.ScrollInView(3);
  EXPECT_EQ(g.CellRect(3, 0), (GridRect{87, 0, 87 + GridGeometry::kMaxDrawnColWidth, 30}));
}

}  // namespace
