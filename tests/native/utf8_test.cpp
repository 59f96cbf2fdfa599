// The program's UTF-8 and Windows' UTF-16, both ways: every valid text round-trips, and broken
// text becomes U+FFFD per broken piece, never garbage.
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
  bool valid;
};

TEST(Utf8Test, DecodesEveryLengthAndReplacesEachBrokenPiece) {
  const Utf8Case cases[] = {
      {"ascii", "Key A", u"Key A", true},
      {"two bytes",
       "Gr\xC3\xBC\xC3\x9F"
       "e",
       u"Grüße", true},
      {"three bytes", "\xE6\x97\xA5\xE6\x9C\xAC", u"日本", true},
      {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600", true},
      {"last code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", true},
      {"the replacement character itself", "\xEF\xBF\xBD", u"\uFFFD", true},
      {"lone continuation",
       "a\x80"
       "b",
       u"a\uFFFDb", false},
      {"overlong two bytes", "\xC0\xAF", u"\uFFFD\uFFFD", false},
      {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", false},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},
      {"cut short at the end", "ab\xE6\x97", u"ab\uFFFD\uFFFD", false},
      {"cut short before ASCII", "\xE6\x97z", u"\uFFFD\uFFFDz", false},
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(Utf16OfUtf8<char16_t>(c.utf8), c.utf16) << c.name;
    EXPECT_EQ(IsUtf8(c.utf8), c.valid) << c.name;
    if (c.valid) {
      EXPECT_EQ(Utf8OfUtf16<char16_t>(c.utf16), c.utf8) << c.name;
    }
  }
}

TEST(Utf8Test, ALoneSurrogateHalfOfUtf16BecomesTheReplacementCharacter) {
  const std::u16string high = u"a" + std::u16string(1, char16_t(0xD83D)) + u"b";
  const std::u16string low = std::u16string(1, char16_t(0xDE00)) + u"c";
  const std::u16string reversed = std::u16string{char16_t(0xDE00), char16_t(0xD83D)};
  EXPECT_EQ(Utf8OfUtf16<char16_t>(high),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Utf8OfUtf16<char16_t>(low),
            "\xEF\xBF\xBD"
            "c");
  EXPECT_EQ(Utf8OfUtf16<char16_t>(reversed), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_TRUE(IsUtf8(Utf8OfUtf16<char16_t>(high)));
}

}  // namespace
