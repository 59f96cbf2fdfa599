// Throwing the error that the user sees (UserError) from one place: its text is made and the
// exception thrown out of line, so that each place that fails costs only its call, not a copy
// of the exception's making and of its destructor in every file.
#pragma once

#include <initializer_list>
#include <string_view>

[[noreturn]] void ThrowUserError(std::string_view text);
// The text of the parts, in order.
[[noreturn]] void ThrowUserError(std::initializer_list<std::string_view> parts);
