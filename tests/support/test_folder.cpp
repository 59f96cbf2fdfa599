#include "test_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace wt {

TestFolder::TestFolder(const std::string& prefix) {
  char temp[MAX_PATH] = {};
  if (GetTempPathA(MAX_PATH, temp) == 0) return;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  path_ = std::string(temp) + prefix + std::to_string(GetCurrentProcessId()) + "_" +
          (test ? test->name() : "suite") + "\\";
  made_ = CreateDirectoryA(path_.c_str(), nullptr) != FALSE;
}

TestFolder::~TestFolder() {
  if (!made_) return;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((path_ + "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        DeleteFileA((path_ + found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(path_.c_str());
}

}  // namespace wt
