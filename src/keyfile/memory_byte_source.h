// A byte source over a block of memory that it does not own.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

#include "keyfile/byte_source.h"

class MemoryByteSource : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}

  size_t Read(char* buffer, size_t count) override {
    const size_t taken = std::min(count, bytes_.size() - position_);
    if (taken > 0) std::memcpy(buffer, bytes_.data() + position_, taken);
    position_ += taken;
    return taken;
  }

  uint64_t Remaining() const override { return bytes_.size() - position_; }

 private:
  std::string_view bytes_;
  size_t position_ = 0;
};
