// The access key of a caption: the character after its single "&" ("&Ok": 'O'), as Alt and
// that letter reach the control; "&&" stands for a literal "&".
#pragma once

#include <string>

namespace ui {

// Upper case; 0 when the caption has none.
char AccessKeyOf(const std::string& caption);

// Whether key, in either case, is the caption's access key.
bool IsAccessKeyOf(const std::string& caption, char key);

}  // namespace ui
