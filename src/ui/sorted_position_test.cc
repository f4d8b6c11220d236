#include "ui/sorted_position.h"

#include <gtest/gtest.h>

namespace qorm::ui {
namespace {

std::vector<std::string> sorted(const std::vector<std::string>& in) {
  std::vector<std::string> out;
  for (const std::string& e : in)
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(sorted_position(out, e)), e);
  return out;
}

TEST(SortedPosition, OrdersByUnsignedBytesAndKeepsDuplicates) {
  const struct {
    std::vector<std::string> in;
    std::vector<std::string> out;
  } cases[] = {
      {{}, {}},
      {{"b", "a", "c"}, {"a", "b", "c"}},
      // Capitals before small letters, as their bytes are.
      {{"lights", "Lights", "engine"}, {"Lights", "engine", "lights"}},
      // Code page 1250 letters (above 127) after every ASCII letter.
      {{"\xb3"
        "adny",
        "zebra", "apple"},
       {"apple", "zebra",
        "\xb3"
        "adny"}},
      {{"x", "a", "x"}, {"a", "x", "x"}},
      {{"ab", "a", "abc"}, {"a", "ab", "abc"}},
  };
  for (const auto& c : cases) EXPECT_EQ(sorted(c.in), c.out);
}

}  // namespace
}  // namespace qorm::ui
