// Forced into every file of the shipped program (CMakeLists.txt). The runtime library holds
// std::string's and std::wstring's members already compiled, and says so to C++17 code only:
// in C++20 each file would compile and keep its own copy of the members it uses. Declaring the
// instantiations external again lets every file use the library's copy (12 KB less program
// for std::string; std::wstring carries every text to and from Windows).
#pragma once

#include <string>

extern template class std::basic_string<char>;
extern template class std::basic_string<wchar_t>;
