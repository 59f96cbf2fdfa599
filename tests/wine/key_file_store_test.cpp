#include "keyfile/win32_key_file_store.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/user_error.h"
#include "fake_key_file_grid.h"
#include "keyfile/key_file.h"
#include "platform/win32_ansi_code_page.h"
#include "keyfile/string_byte_sink.h"
#include "test_folder.h"

namespace {

// Passes on the first `room` bytes, then fails as a full disk would.
class FullDiskSink : public ByteSink {
 public:
  FullDiskSink(ByteSink& file, size_t room) : file_(file), room_(room) {}

  void Write(std::string_view bytes) override {
    const size_t fits = std::min(bytes.size(), room_);
    file_.Write(bytes.substr(0, fits));
    room_ -= fits;
    if (fits < bytes.size()) throw UserError("Stream write error");
  }

 private:
  ByteSink& file_;
  size_t room_;
};

FakeKeyFileGrid SampleGrid() {
  FakeKeyFileGrid grid;
  grid.state.repeatText = "25";
  grid.AddStep(40, {"A", "65", "1", "0", "0", "100"});
  grid.AddStep(120, {"[Text]", "Hello\r\nWorld", "0", "0", "0", "0"});
  return grid;
}

std::string Bytes(const FakeKeyFileGrid& grid) {
  StringByteSink sink;
  WriteKeyFile(sink, grid, 96, Win32AnsiCodePage());
  return sink.Bytes();
}

// Each test works in a folder of its own under the temporary folder.
class KeyFileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testFolder_.Made()) << folder_;
    path_ = folder_ + "group.swq";
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder_ + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::string name = found.cFileName;
      if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
  }

  static void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  static std::string ReadRaw(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // The text of the error that action throws, empty when it throws none.
  static std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const UserError& e) {
      return e.what();
    }
    return "";
  }

  // Opens path shared with no one, as another program holding the file would.
  static HANDLE HoldOpen(const std::string& path) {
    return CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
  }

  void SaveGrid(const FakeKeyFileGrid& grid) {
    store_.Save(path_, [&](ByteSink& out) { WriteKeyFile(out, grid, 96, Win32AnsiCodePage()); });
  }

  wt::TestFolder testFolder_{"swq_store_"};
  const std::string folder_ = testFolder_.Path();
  std::string path_;
  Win32KeyFileStore store_;
};

TEST_F(KeyFileStoreTest, SavedFileHoldsTheBytesAndLoadsBack) {
  const FakeKeyFileGrid saved = SampleGrid();
  SaveGrid(saved);
  EXPECT_EQ(ReadRaw(path_), Bytes(saved));
  EXPECT_EQ(Files(), std::vector<std::string>{"group.swq"});

  FakeKeyFileGrid opened;
  bool loaded = false;
  uint64_t sizeSeen = 0;
  store_.Load(path_, [&](ByteSource& in) {
    sizeSeen = in.Remaining();
    loaded = ReadKeyFile(in, opened, 96, Win32AnsiCodePage());
  });
  EXPECT_EQ(sizeSeen, Bytes(saved).size());
  EXPECT_TRUE(loaded);
  EXPECT_EQ(opened.state, saved.state);
}

TEST_F(KeyFileStoreTest, SaveReplacesTheOldFile) {
  WriteRaw(path_, std::string(5000, 'o'));
  SaveGrid(FakeKeyFileGrid{});
  EXPECT_EQ(ReadRaw(path_), Bytes(FakeKeyFileGrid{}));
  EXPECT_EQ(Files(), std::vector<std::string>{"group.swq"});
}

TEST_F(KeyFileStoreTest, FailedWriteLeavesTheOldFileAsItWas) {
  const std::string old = Bytes(SampleGrid());
  WriteRaw(path_, old);
  const std::string error = ErrorOf([&] {
    store_.Save(path_, [](ByteSink& file) {
      FullDiskSink full(file, 100);
      WriteKeyFile(full, FakeKeyFileGrid{}, 96, Win32AnsiCodePage());
    });
  });
  EXPECT_EQ(error, "Stream write error");
  EXPECT_EQ(ReadRaw(path_), old);
  EXPECT_EQ(Files(), std::vector<std::string>{"group.swq"});
}

TEST_F(KeyFileStoreTest, TargetHeldOpenElsewhereIsNotReplaced) {
  const std::string old = Bytes(SampleGrid());
  WriteRaw(path_, old);
  HANDLE held = HoldOpen(path_);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string error = ErrorOf([&] { SaveGrid(FakeKeyFileGrid{}); });
  CloseHandle(held);

  const std::string start = "Cannot create file \"" + path_ + "\". ";
  EXPECT_EQ(error.substr(0, start.size()), start);
  EXPECT_GT(error.size(), start.size());  // the system's reason follows
  EXPECT_EQ(ReadRaw(path_), old);
  EXPECT_EQ(Files(), std::vector<std::string>{"group.swq"});
}

TEST_F(KeyFileStoreTest, FileInAMissingFolderCannotBeCreated) {
  const std::string path = folder_ + "missing\\group.swq";
  bool written = false;
  const std::string error = ErrorOf([&] { store_.Save(path, [&](ByteSink&) { written = true; }); });
  const std::string start = "Cannot create file \"" + path + "\". ";
  EXPECT_EQ(error.substr(0, start.size()), start);
  EXPECT_GT(error.size(), start.size());
  EXPECT_FALSE(written);
  EXPECT_TRUE(Files().empty());
}

TEST_F(KeyFileStoreTest, MissingFileIsNamedByItsFullPath) {
  char previous[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, previous);
  ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
  bool read = false;
  const std::string error =
      ErrorOf([&] { store_.Load("absent.swq", [&](ByteSource&) { read = true; }); });
  SetCurrentDirectoryA(previous);

  const std::string start = "Cannot open file \"" + folder_ + "absent.swq\". ";
  EXPECT_EQ(error.substr(0, start.size()), start);
  EXPECT_GT(error.size(), start.size());
  EXPECT_FALSE(read);
}

TEST_F(KeyFileStoreTest, FileHeldOpenElsewhereCannotBeOpened) {
  WriteRaw(path_, Bytes(SampleGrid()));
  HANDLE held = HoldOpen(path_);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  bool read = false;
  const std::string error = ErrorOf([&] { store_.Load(path_, [&](ByteSource&) { read = true; }); });
  CloseHandle(held);

  const std::string start = "Cannot open file \"" + path_ + "\". ";
  EXPECT_EQ(error.substr(0, start.size()), start);
  EXPECT_GT(error.size(), start.size());
  EXPECT_FALSE(read);
}

// The file is not shared while it is read, and closed again after a read error.
TEST_F(KeyFileStoreTest, TruncatedFileIsAReadErrorAndIsClosedAfterwards) {
  const std::string bytes = Bytes(SampleGrid());
  WriteRaw(path_, bytes.substr(0, bytes.size() - 3));
  FakeKeyFileGrid opened;
  bool loaded = false;
  bool sharedWhileRead = true;
  const std::string error = ErrorOf([&] {
    store_.Load(path_, [&](ByteSource& in) {
      HANDLE other = HoldOpen(path_);
      sharedWhileRead = other != INVALID_HANDLE_VALUE;
      if (sharedWhileRead) CloseHandle(other);
      ReadKeyFile(in, opened, 96, Win32AnsiCodePage());
    });
  });
  loaded = opened.signatureMatched;
  EXPECT_EQ(error, "Stream read error");
  EXPECT_TRUE(loaded);
  EXPECT_FALSE(sharedWhileRead);
  HANDLE after = HoldOpen(path_);
  EXPECT_NE(after, INVALID_HANDLE_VALUE);
  if (after != INVALID_HANDLE_VALUE) CloseHandle(after);
}

}  // namespace
