// The system's ANSI code page as the keystroke file takes it: Windows' own conversion both
// ways, '?' for a character that the code page lacks and never a best fit; and the editor's
// Open, which reads a file's first layout through it and the texts that it cannot hold from
// the trailer.
#include "platform/win32_ansi_code_page.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "base/utf8.h"
#include "editor/win32_key_file_commands.h"
#include "fake_key_file_grid.h"
#include "group/group_document.h"
#include "keyfile/key_file.h"
#include "keyfile/string_byte_sink.h"
#include "test_folder.h"

namespace {

// The cases are those of Windows-1252, the code page of an English system and of the tests'
// Wine prefix.
class Win32AnsiCodePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (GetACP() != 1252) GTEST_SKIP() << "the system's ANSI code page is " << GetACP();
  }

  const Win32AnsiCodePage ansi_;
};

TEST_F(Win32AnsiCodePageTest, ConvertsAsTheSystemDoesWithoutBestFit) {
  const struct {
    const char* name;
    std::string utf8;
    std::string ansi;
    std::string back;
  } cases[] = {
      {"ASCII", "Key A\r\n", "Key A\r\n", "Key A\r\n"},
      {"empty", "", "", ""},
      {"letters of the code page", "Grüße",
       "Gr\xFC\xDF"
       "e",
       "Grüße"},
      {"the euro sign, which Latin-1 lacks", "5 €", "5 \x80", "5 €"},
      {"a letter whose best fit is another", "ā", "?", "?"},
      {"a sign whose best fit is a digit", "∞", "?", "?"},
      {"characters of another script", "日本", "??", "??"},
      {"broken UTF-8",
       "a\xFF"
       "b",
       "a?b", "a?b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ansi_.ToAnsi(c.utf8), c.ansi);
    EXPECT_EQ(ansi_.FromAnsi(c.ansi), c.back);
  }
}

// Every byte, those that the code page does not define included, reads as UTF-8 and comes back
// as itself: a file's first layout saves again as it was read.
TEST_F(Win32AnsiCodePageTest, EveryByteComesBackAsItself) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string ansi(1, static_cast<char>(byte));
    const std::string utf8 = ansi_.FromAnsi(ansi);
    EXPECT_TRUE(IsUtf8(utf8));
    EXPECT_EQ(ansi_.ToAnsi(utf8), ansi);
  }
}

// The editor's Open reads the file in the system's code page, and the texts that the code page
// cannot hold from the trailer; an older copy's file, which has none, reads as the code page
// says.
TEST_F(Win32AnsiCodePageTest, OpenReadsTheFileInTheSystemsCodePage) {
  FakeKeyFileGrid grid;
  grid.state.font.name = "Ωmega Sans";
  grid.AddStep(60, {"[Text]", "5 € and 日本", "0", "0", "0", "0"});
  StringByteSink sink;
  WriteKeyFile(sink, grid, 96, ansi_);
  const std::string bytes = sink.Bytes();
  const std::string legacy = "5 \x80 and ??";
  const std::string legacyCell =
      std::string(1, static_cast<char>(legacy.size())) + std::string(3, '\0') + legacy;
  ASSERT_NE(bytes.find(legacyCell), std::string::npos);
  const size_t trailerAt = bytes.find("SWXTRA");
  ASSERT_NE(trailerAt, std::string::npos);

  const struct {
    const char* name;
    std::string bytes;
    std::string text;
    std::string face;
  } cases[] = {
      {"the whole file", bytes, "5 € and 日本", "Ωmega Sans"},
      {"as an older copy saves it", bytes.substr(0, trailerAt), "5 € and ??", "?mega Sans"},
  };
  wt::TestFolder folder("swq_ansi_");
  ASSERT_TRUE(folder.Made());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Path() + "group.swq";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    GroupDocument group;
    KeyFileCommands files(group, folder.Path());
    files.Load(path);
    EXPECT_TRUE(files.KeyFileLoaded());
    EXPECT_EQ(group.Cell(1, 1), c.text);
    EXPECT_EQ(group.Font().name, c.face);
  }
}

}  // namespace
