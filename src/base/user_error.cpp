#include "base/user_error.h"

#include <utility>

UserError::UserError(std::string text) : text_(std::move(text)) {}

UserError::UserError(const UserError& other) = default;

UserError::~UserError() = default;

const char* UserError::what() const noexcept {
  return text_.c_str();
}
