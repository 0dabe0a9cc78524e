#include "engine/input/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <limits>

// The printf and strtof forms stand in for std::to_chars / std::from_chars where the
// standard library lacks them for floats; here both are at hand, so they must agree.
namespace {

TEST(FloatText, PrintfFormIsTheShortestTextThatReadsBack) {
  const float values[] = {0.f, -0.f, 1.f, 0.1f, 150.f, 540.25f, -17.5f, 1.f / 3.f, 123456.f, 1e6f, 1e7f, 1e-5f, 3.4e38f,
                          std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()};
  for (float v : values) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    ASSERT_EQ(ec, std::errc());
    const std::string text = engine::FormatFloatByPrintf(v);
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
    EXPECT_EQ(text, std::string(buf, end));
  }
}

TEST(FloatText, StrtofFormReadsWhatFromCharsReads) {
  const char* words[] = {"12", "-3.5", ".5", "1e3", "1e-60", "1e60", "", "+1", " 1", "abc", "0x10", "-0x1p3", "12px", "-", "1.5.5"};
  for (const char* w : words) {
    const char* last = w + std::strlen(w);
    float expected = 7, got = 7;
    const auto want = std::from_chars(w, last, expected);
    const auto have = engine::ParseFloatByStrtof(w, last, got);
    EXPECT_EQ(have.ec, want.ec) << "'" << w << "'";
    EXPECT_EQ(have.ptr - w, want.ptr - w) << "'" << w << "'";
    if (want.ec == std::errc()) {
      EXPECT_EQ(got, expected) << "'" << w << "'";
    }
  }
}

}  // namespace
