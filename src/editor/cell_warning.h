// Which cells of a group will not play as they read, and what they play as instead: the
// editor marks them and tells why when the mouse rests on one. Compiling still takes every
// cell by its rules (playback/group_compiler.cpp); a warning changes nothing it does.
//
// A cell is marked when a number does not read as one (a pause, a hold, a key step's key
// code), reads outside what plays (a negative pause or hold, a key code beyond 0..255), when
// a Shift, Ctrl, Alt or Type Text cell is neither "1" nor "0", and when a variable step's
// cell is not of the form start(step) with numbers that read. Empty cells are never marked:
// they play as nothing, 0, or not pressed, which is what an empty cell says. Neither are the
// cells of a row that the step's kind ignores, the key names, the texts of text steps, the
// title column and the insertion column.
#pragma once

#include <string>

#include "group/group_document.h"

// The warning for a cell of a step column: the reason, a colon, and how it plays, e.g.
// "Not a number: plays as 0 ms". Empty when the cell plays as typed.
std::string StepCellWarning(const GroupDocument::Cells& step, int row);

// The same for any cell of group; empty for the title column, the insertion column and cells
// that do not exist.
std::string CellWarning(const GroupDocument& group, int col, int row);
