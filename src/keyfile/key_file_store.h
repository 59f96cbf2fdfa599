// Where keystroke files live. Saving writes a new file beside the old one and puts it in the
// old one's place only when all of it is written, so a failed save loses nothing.
#pragma once

#include <functional>
#include <string>

#include "keyfile/byte_sink.h"
#include "keyfile/byte_source.h"

class KeyFileStore {
 public:
  virtual ~KeyFileStore() = default;

  // Gives write a sink into a new file and then makes that file the one at path. When write
  // or the store fails, the file at path stays as it was and the error is thrown again:
  // "Cannot create file "<full path>". <reason>", or write's own error.
  virtual void Save(const std::string& path, const std::function<void(ByteSink&)>& write) = 0;

  // Opens the file at path for reading, shared with no one, and gives it to read; the file is
  // closed again on every path. Throws "Cannot open file "<full path>". <reason>".
  virtual void Load(const std::string& path, const std::function<void(ByteSource&)>& read) = 0;
};
