// The steps of a keystroke grid as text, for comparing a whole grid in one assertion.
#pragma once

#include <string>
#include <vector>

#include "editor/keystroke_grid.h"

// Every step column, from the first after the title column to the last before the insertion
// column, as "name|value|shift|ctrl|alt|pause", then "|hold" and "|type text" as far as the
// last of these two cells that is not empty: of the editor's grid, or of a grid that a
// keystroke file was read into.
template <typename Grid>
std::vector<std::string> StepsOf(const Grid& grid) {
  std::vector<std::string> steps;
  for (int col = 1; col + 1 < grid.ColCount(); ++col) {
    int rows = KeystrokeGrid::kRowCount;
    while (rows > kHoldRow && grid.Cell(col, rows - 1).empty()) --rows;
    std::string step;
    for (int row = 0; row < rows; ++row)
      step += (row ? "|" : "") + std::string(grid.Cell(col, row));
    steps.push_back(step);
  }
  return steps;
}
