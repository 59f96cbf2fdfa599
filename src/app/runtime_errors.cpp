// The runtime library's error paths as this program has them, linked into the program file
// alone, ahead of the library, so that the library's own versions are not.
#include <cstdlib>
#include <new>

#include "base/user_error.h"

// What std::terminate calls. The library's own handler writes the uncaught exception's type
// to standard error, which a windowed program does not have, and brings in the library's
// whole name demangler (about a twelfth of the program file) to do so; this one only ends
// the program, as that handler does after its message.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx

// How the library's containers and strings report an impossible size or index, and the like.
// Its own versions throw its error classes, which keep their text in a reference-counted string
// of the library's older kind and bring its code (22 KB); these throw the program's UserError
// with the same text (a formatted one unformatted), which every boundary shows as it showed
// theirs.
namespace std {
[[noreturn]] void __throw_bad_alloc() {
  throw bad_alloc();
}
[[noreturn]] void __throw_bad_array_new_length() {
  throw bad_alloc();
}
[[noreturn]] void __throw_bad_cast() {
  throw UserError("Unexpected error");
}
[[noreturn]] void __throw_bad_exception() {
  throw UserError("Unexpected error");
}
[[noreturn]] void __throw_bad_typeid() {
  throw UserError("Unexpected error");
}
[[noreturn]] void __throw_domain_error(const char* text) {
  throw UserError(text);
}
[[noreturn]] void __throw_invalid_argument(const char* text) {
  throw UserError(text);
}
[[noreturn]] void __throw_length_error(const char* text) {
  throw UserError(text);
}
[[noreturn]] void __throw_logic_error(const char* text) {
  throw UserError(text);
}
[[noreturn]] void __throw_out_of_range(const char* text) {
  throw UserError(text);
}
[[noreturn]] void __throw_out_of_range_fmt(const char* text, ...) {
  throw UserError(text);
}
[[noreturn]] void __throw_overflow_error(const char* text) {
  throw UserError(text);
}
[[noreturn]] void __throw_range_error(const char* text) {
  throw UserError(text);
}
[[noreturn]] void __throw_runtime_error(const char* text) {
  throw UserError(text);
}
[[noreturn]] void __throw_underflow_error(const char* text) {
  throw UserError(text);
}
}  // namespace std
