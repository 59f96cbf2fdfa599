#include "base/throw_user_error.h"

#include <string>
#include <utility>

#include "base/user_error.h"

void ThrowUserError(std::string_view text) {
  ThrowUserError({text});
}

void ThrowUserError(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  throw UserError(std::move(text));
}
