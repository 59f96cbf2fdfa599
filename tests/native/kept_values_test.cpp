/*
 * Checks that a store of values keyed by text finds exactly the texts it was given, and that it
 * empties both on Clear and when a new text arrives at its limit.
 */
#include "ui/kept_values.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Texts kept out of order, some the prefix of another, each found with its own value.
TEST(KeptValuesTest, FindsEachTextItKeptAndNoOther) {
  ui::KeptValues<int> kept(100);
  // The explicit length keeps the zero byte inside the text; a plain literal would end at "a",
  // which is already in the list.
  const std::string texts[] = {"m", "", "ab", "a", "zz", "abc", std::string("a\0b", 3), "B"};
  int value = 0;
  for (const std::string& text : texts) EXPECT_EQ(kept.Keep(text, ++value), value);
  value = 0;
  for (const std::string& text : texts) {
    const int* found = kept.Find(text);
    ASSERT_NE(found, nullptr) << text;
    EXPECT_EQ(*found, ++value) << text;
  }
  EXPECT_EQ(kept.Find("abcd"), nullptr);
  // Lies between the kept "a" and "a\0b", so it catches a comparison that stops at a zero byte.
  EXPECT_EQ(kept.Find(std::string("a\0", 2)), nullptr);
}

TEST(KeptValuesTest, StartsAgainEmptyOnceFullAndWhenCleared) {
  ui::KeptValues<int> kept(2);
  kept.Keep("a", 1);
  kept.Keep("b", 2);
  // The limit is 2, so this third text drops the earlier ones and is then kept itself.
  kept.Keep("c", 3);
  EXPECT_EQ(kept.Find("a"), nullptr);
  ASSERT_NE(kept.Find("c"), nullptr);
  kept.Clear();
  EXPECT_EQ(kept.Find("c"), nullptr);
}

}  // namespace
