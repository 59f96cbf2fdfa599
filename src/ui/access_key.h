// The access key of a caption: the character after its single "&" ("&Ok": 'O'), as Alt and
// that letter reach the control (WM_SYSCHAR, in UTF-16); "&&" stands for a literal "&".
#pragma once

#include <string>

namespace ui {

// The character, upper case when it is an ASCII letter; 0 when the caption has none. The
// caption is UTF-8: the key may lie beyond ASCII.
char32_t AccessKeyOf(const std::string& caption);

// Whether key is the caption's access key; ASCII letters match in either case, any other
// character only as it is.
bool IsAccessKeyOf(const std::string& caption, char32_t key);

}  // namespace ui
