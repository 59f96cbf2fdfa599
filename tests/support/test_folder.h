// A folder of one test's own under the temporary folder, named after the test and this
// process, emptied and removed when the test ends. Paths are UTF-8.
#pragma once

#include <string>

namespace wt {

class TestFolder {
 public:
  // prefix starts the folder's name, so that each test binary's folders are told apart. With
  // inner, the test's files go to a folder of that name inside it ("Ελλάδα 日本"), which is
  // emptied and removed first.
  explicit TestFolder(const std::string& prefix, const std::string& inner = "");
  // Deletes the files in the folder, then the folder.
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // Whether the folder was made; a test should stop when it was not.
  bool Made() const { return made_; }
  // The folder's path with its trailing backslash: the inner one when there is one.
  const std::string& Path() const { return path_; }

 private:
  std::string outer_;
  std::string path_;
  bool made_ = false;
};

}  // namespace wt
