#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = StartRequest::Kind;

struct SplitCase {
  std::string line;
  std::vector<std::string> arguments;
};

// The rules of the C runtime and CommandLineToArgvW, as documented and as Explorer quotes.
const SplitCase kSplitCases[] = {
    {"", {""}},
    {"Strokewright.exe", {"Strokewright.exe"}},
    {"\"C:\\Program Files\\Strokewright.exe\"", {"C:\\Program Files\\Strokewright.exe"}},
    // The program's name keeps its backslashes before a quote.
    {"\"C:\\a b\\\" x", {"C:\\a b\\", "x"}},
    {"sw.exe  C:\\a.swq   ", {"sw.exe", "C:\\a.swq"}},
    {"sw.exe \"C:\\My Files\\group one.swq\"", {"sw.exe", "C:\\My Files\\group one.swq"}},
    {"sw.exe\t\"a b\"\tc", {"sw.exe", "a b", "c"}},
    {"sw.exe C:\\My\" \"Files\\a.swq", {"sw.exe", "C:\\My Files\\a.swq"}},
    {"sw.exe a\\\\\\b", {"sw.exe", "a\\\\\\b"}},
    {"sw.exe a\\\\\"b c\"", {"sw.exe", "a\\b c"}},
    {"sw.exe a\\\\\\\"b", {"sw.exe", "a\\\"b"}},
    {"sw.exe \"a\"\"b\"", {"sw.exe", "a\"b"}},
    {"sw.exe \"\" x", {"sw.exe", "", "x"}},
    {"sw.exe \"unclosed path", {"sw.exe", "unclosed path"}},
    // ANSI bytes of the code page, kept as they are: "café" and "Grüße" in Windows-1252.
    {"sw.exe \"C:\\caf\xE9\\Gr\xFC\xDF.swq\"", {"sw.exe", "C:\\caf\xE9\\Gr\xFC\xDF.swq"}},
};

TEST(SplitCommandLine, FollowsTheRulesOfWindowsPrograms) {
  for (const SplitCase& c : kSplitCases) {
    EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << c.line;
  }
}

struct RequestCase {
  std::string line;
  Kind kind;
  std::string path;
};

const RequestCase kRequestCases[] = {
    {"Strokewright.exe", Kind::kRun, ""},
    {"\"C:\\x y\\Strokewright.exe\"  ", Kind::kRun, ""},
    {"sw.exe \"\"", Kind::kRun, ""},
    {"\"C:\\x y\\Strokewright.exe\" \"C:\\My Files\\group.swq\"", Kind::kOpen,
     "C:\\My Files\\group.swq"},
    {"sw.exe group.swq", Kind::kOpen, "group.swq"},
    // More than one argument: the first is used.
    {"sw.exe \"C:\\a b.swq\" C:\\c.swq", Kind::kOpen, "C:\\a b.swq"},
    {"sw.exe /register", Kind::kRegister, ""},
    {"sw.exe /REGISTER", Kind::kRegister, ""},
    {"sw.exe \"/Register\" extra", Kind::kRegister, ""},
    {"sw.exe /unregister", Kind::kUnregister, ""},
    {"sw.exe /UnRegister", Kind::kUnregister, ""},
    // Only the two switches are switches; anything else names a file.
    {"sw.exe /registered", Kind::kOpen, "/registered"},
    {"sw.exe -register", Kind::kOpen, "-register"},
    {"sw.exe C:\\a.swq /register", Kind::kOpen, "C:\\a.swq"},
};

TEST(ParseStartRequest, TakesTheFirstArgumentAsASwitchOrAFile) {
  for (const RequestCase& c : kRequestCases) {
    const StartRequest request = ParseStartRequest(c.line);
    EXPECT_EQ(request.kind, c.kind) << c.line;
    EXPECT_EQ(request.path, c.path) << c.line;
  }
}

}  // namespace
