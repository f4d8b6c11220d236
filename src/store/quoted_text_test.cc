// A quoted text: whole up to the width, cut with "…" beyond it, a NUL byte shown.
#include "store/quoted_text.h"

#include <gtest/gtest.h>

namespace qorm::store {
namespace {

TEST(QuotedText, IsWholeUpToTheWidthAndCutBeyondIt) {
  const std::string wide(kQuotedWidth, 'w');
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"", ""},
      {"fever  0,8", "fever  0,8"},
      {"padded    ", "padded    "},
      {wide, wide},
      {wide + "x", wide + "\x85"},
      {std::string(8 << 20, '9'), std::string(kQuotedWidth, '9') + "\x85"},
      {std::string("fever\0xyx", 9), "fever?xyx"},
      {std::string("\0", 1) + wide, "?" + std::string(kQuotedWidth - 1, 'w') + "\x85"},
  };
  for (const auto& c : cases) EXPECT_EQ(quoted_text(c.text), c.quoted) << c.text.substr(0, 100);
}

}  // namespace
}  // namespace qorm::store
