#include "group/int_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr int32_t kFallback32 = -7777;
constexpr int64_t kFallback64 = -8888;

struct Case {
  std::string text;
  std::optional<int64_t> as32;  // nullopt: does not parse as a signed 32-bit number
  std::optional<int64_t> as64;  // nullopt: does not parse as a signed 64-bit number
};

const Case kCases[] = {
    {"65", 65, 65},
    {"0", 0, 0},
    {"007", 7, 7},
    {"$41", 65, 65},
    {"0x41", 65, 65},
    {"0X41", 65, 65},
    {"x41", 65, 65},
    {"X41", 65, 65},
    {"$fF", 255, 255},
    {" 65", 65, 65},
    {"   -65", -65, -65},
    {"65 ", std::nullopt, std::nullopt},
    {"\t65", std::nullopt, std::nullopt},  // only the space counts as a blank
    {"- 65", std::nullopt, std::nullopt},  // no blank between the sign and the digits
    {"-1", -1, -1},
    {"+7", 7, 7},
    {"-$10", -16, -16},
    {"+0x10", 16, 16},
    {"$-10", std::nullopt, std::nullopt},
    {"0-x10", std::nullopt, std::nullopt},
    {"256", 256, 256},
    {"999999999", 999999999, 999999999},
    {"0999999999", 999999999, 999999999},
    {"1234567890", 1234567890, 1234567890},
    {"2147483647", 2147483647, 2147483647},
    {"2147483648", std::nullopt, 2147483648},
    {"-2147483648", -2147483648LL, -2147483648LL},
    {"-2147483649", std::nullopt, -2147483649LL},
    {"$7FFFFFFF", 2147483647, 2147483647},
    {"$80000000", std::nullopt, 2147483648},  // the signed value must fit: no wrap to negative
    {"-$80000000", -2147483648LL, -2147483648LL},
    {"$FFFFFFFF", std::nullopt, 4294967295},
    {"9223372036854775807", std::nullopt, INT64_MAX},
    {"9223372036854775808", std::nullopt, std::nullopt},
    {"-9223372036854775808", std::nullopt, INT64_MIN},
    {"-9223372036854775809", std::nullopt, std::nullopt},
    {"0x8000000000000000", std::nullopt, std::nullopt},
    {"-0x8000000000000000", std::nullopt, INT64_MIN},
    {"99999999999999999999999", std::nullopt, std::nullopt},
    {"0000000000000000000000065", 65, 65},
    {"", std::nullopt, std::nullopt},
    {" ", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {"x", std::nullopt, std::nullopt},
    {"$", std::nullopt, std::nullopt},
    {"0x", std::nullopt, std::nullopt},
    {"-0x", std::nullopt, std::nullopt},
    {"1-2", std::nullopt, std::nullopt},
    {"12a", std::nullopt, std::nullopt},
    {"$12g", std::nullopt, std::nullopt},
    {"1.5", std::nullopt, std::nullopt},
    {"1e3", std::nullopt, std::nullopt},
    {"--1", std::nullopt, std::nullopt},
    {"0x0x1", std::nullopt, std::nullopt},
    {std::string("6\0"
                 "5",
                 3),
     std::nullopt, std::nullopt},
};

TEST(IntTextTest, ReadsEachTextAtBothWidths) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("text '" + c.text + "'");
    EXPECT_EQ(Int32OfText(c.text, kFallback32), c.as32.value_or(kFallback32));
    EXPECT_EQ(Int64OfText(c.text, kFallback64), c.as64.value_or(kFallback64));
  }
}

}  // namespace
