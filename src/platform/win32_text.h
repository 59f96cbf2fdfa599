// The one conversion at the Win32 boundary: the program's UTF-8 to the UTF-16 of the ...W calls
// and back (base/utf8.h says what happens to broken text). Out of line: a copy of the loops at
// each of the many calls would cost the program more than the calls do.
#pragma once

#include <string>
#include <string_view>

static_assert(sizeof(wchar_t) == 2, "Windows' wide characters are UTF-16 code units");

std::wstring Wide(std::string_view utf8);

// The same into out, whose room is kept: a loop that converts text after text (a grid's
// paint) allocates only for a text longer than those before.
void WideInto(std::wstring& out, std::string_view utf8);

std::string Utf8(std::wstring_view wide);
