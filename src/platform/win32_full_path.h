// A path made absolute against this process's current folder, as the system resolves it.
#pragma once

#include <string>

// Unchanged when the system cannot make it absolute; empty stays empty.
std::string FullPath(const std::string& path);
