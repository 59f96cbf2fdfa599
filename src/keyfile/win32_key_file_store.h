// Keystroke files on the Windows file system. A save goes to a temporary file in the
// target's folder, flushed to disk, and then replaces the target in one move. Paths are UTF-8.
#pragma once

#include <string>

#include "keyfile/key_file_store.h"

class Win32KeyFileStore : public KeyFileStore {
 public:
  void Save(const std::string& path, const std::function<void(ByteSink&)>& write) override;
  void Load(const std::string& path, const std::function<void(ByteSource&)>& read) override;
};
