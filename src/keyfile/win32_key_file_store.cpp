#include "keyfile/win32_key_file_store.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "base/user_error.h"
#include "platform/win32_full_path.h"
#include "platform/win32_handles.h"
#include "platform/win32_system_error.h"
#include "platform/win32_text.h"

namespace {

constexpr DWORD kChunk = 1 << 20;

class FileSink : public ByteSink {
 public:
  explicit FileSink(HANDLE file) : file_(file) {}

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const auto chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), kChunk));
      DWORD written = 0;
      if (!WriteFile(file_, bytes.data(), chunk, &written, nullptr) || written == 0) {
        throw UserError("Stream write error");
      }
      bytes.remove_prefix(written);
    }
  }

 private:
  HANDLE file_;
};

class FileSource : public ByteSource {
 public:
  explicit FileSource(HANDLE file) : file_(file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file_, &size)) throw UserError("Stream read error");
    remaining_ = static_cast<uint64_t>(size.QuadPart);
  }

  size_t Read(char* buffer, size_t count) override {
    size_t total = 0;
    while (total < count) {
      const auto chunk = static_cast<DWORD>(std::min<size_t>(count - total, kChunk));
      DWORD got = 0;
      if (!ReadFile(file_, buffer + total, chunk, &got, nullptr)) {
        throw UserError("Stream read error");
      }
      if (got == 0) break;
      total += got;
    }
    remaining_ -= std::min<uint64_t>(remaining_, total);
    return total;
  }

  uint64_t Remaining() const override { return remaining_; }

 private:
  HANDLE file_;
  uint64_t remaining_ = 0;
};

UserError FileError(const char* what, const std::string& fullPath, DWORD error) {
  return UserError(std::string(what) + " \"" + fullPath + "\". " + SystemErrorText(error));
}

// Makes an empty file of a unique name in the target's folder, so that the final move stays
// on one volume.
std::wstring CreateTempFileBeside(const std::string& target) {
  const std::wstring folder = Wide(target.substr(0, target.find_last_of('\\') + 1));
  wchar_t temp[MAX_PATH] = {};
  if (GetTempFileNameW(folder.c_str(), L"swq", 0, temp) == 0) {
    const DWORD error = GetLastError();
    throw FileError("Cannot create file", target, error);
  }
  return temp;
}

void WriteTempFile(const std::wstring& temp, const std::string& target,
                   const std::function<void(ByteSink&)>& write) {
  FileHandle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    throw FileError("Cannot create file", target, error);
  }
  FileSink sink(file.Get());
  write(sink);
  if (!FlushFileBuffers(file.Get())) throw UserError("Stream write error");
}

}  // namespace

void Win32KeyFileStore::Save(const std::string& path, const std::function<void(ByteSink&)>& write) {
  const std::string target = FullPath(path);
  const std::wstring temp = CreateTempFileBeside(target);
  try {
    WriteTempFile(temp, target, write);
    if (!MoveFileExW(temp.c_str(), Wide(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      const DWORD error = GetLastError();
      throw FileError("Cannot create file", target, error);
    }
  } catch (...) {
    DeleteFileW(temp.c_str());
    throw;
  }
}

void Win32KeyFileStore::Load(const std::string& path,
                             const std::function<void(ByteSource&)>& read) {
  FileHandle file(CreateFileW(Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    throw FileError("Cannot open file", FullPath(path), error);
  }
  FileSource source(file.Get());
  read(source);
}
