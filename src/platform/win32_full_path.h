// A path made absolute against this process's current folder, as the system resolves it, and a
// path as the volume's short names spell it.
#pragma once

#include <string>

// Unchanged when the system cannot make it absolute; empty stays empty.
std::string FullPath(const std::string& path);

// The existing file's path in the volume's short names, for a program that opens no path with
// a character outside ASCII (the help viewer); the path itself where it is all ASCII, or the
// volume keeps no short names.
std::string AsciiPath(const std::string& path);
