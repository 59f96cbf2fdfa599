// A byte sink that gathers what is written in memory.
#pragma once

#include <string>
#include <string_view>

#include "keyfile/byte_sink.h"

class StringByteSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};
