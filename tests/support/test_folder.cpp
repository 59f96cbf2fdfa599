#include "test_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32_text.h"

namespace wt {

namespace {

// Deletes the files in folder (with its trailing backslash), then the folder.
void RemoveFolder(const std::string& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Wide(folder + "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        DeleteFileW((Wide(folder) + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(Wide(folder).c_str());
}

}  // namespace

TestFolder::TestFolder(const std::string& prefix, const std::string& inner) {
  wchar_t temp[MAX_PATH] = {};
  if (GetTempPathW(MAX_PATH, temp) == 0) return;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  outer_ = Utf8(temp) + prefix + std::to_string(GetCurrentProcessId()) + "_" +
           (test ? test->name() : "suite") + "\\";
  // A run that was killed leaves its folder behind, and Wine gives its process ids out again.
  RemoveFolder(outer_);
  made_ = CreateDirectoryW(Wide(outer_).c_str(), nullptr) != FALSE;
  path_ = outer_;
  if (made_ && !inner.empty()) {
    path_ = outer_ + inner + "\\";
    made_ = CreateDirectoryW(Wide(path_).c_str(), nullptr) != FALSE;
  }
}

TestFolder::~TestFolder() {
  if (path_ != outer_) RemoveFolder(path_);
  if (!outer_.empty()) RemoveFolder(outer_);
}

}  // namespace wt
