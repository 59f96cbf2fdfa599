// A real drop of files, as Explorer gives one to a window: the DROPFILES block in global
// memory that WM_DROPFILES carries, which the receiver reads with DragQueryFile and frees
// with DragFinish.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace wt {

// A drop of paths (UTF-8) at a point of the client area, in UTF-16 as Explorer gives them;
// the receiver owns it.
HDROP MakeDrop(const std::vector<std::string>& paths, POINT at = {20, 20});

// Posts a drop of paths to a window, as the shell does.
void PostDrop(HWND window, const std::vector<std::string>& paths);

}  // namespace wt
