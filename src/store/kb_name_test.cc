#include "store/kb_name.h"

#include <gtest/gtest.h>

namespace qorm::store {
namespace {

struct Case {
  std::string path;
  std::string name;  // "" when there is none
  std::string extension;
};

TEST(KnowledgeBaseToken, CutsTheNameAfterTheKindPrefix) {
  const Case cases[] = {
      {"/kb/BASES/RUcars.AUB", "cars", ".AUB"},
      {"C:\\KB\\RUcars.AUB", "cars", ".AUB"},
      {"D:RUcars.AUB", "cars", ".AUB"},
      {"RU_my base.AUB", "_my", " base.AUB"},
      {"RU1cars.AUB", "1", "cars.AUB"},
      {"RU.AUB", ".", "AUB"},
      {"RUcars", "cars", ""},
      {"RU  cars.AUB", "cars", ".AUB"},
      {"RUk\xF3\xB3ko.AUB", "k", "\xF3\xB3ko.AUB"},  // a Polish letter ends the name
      {"RUcar\x81s.AUB", "car\x81s", ".AUB"},        // an upper byte the reader takes for a letter
      {"RUcars-2.AUB", "cars", "-2.AUB"},
      {"RU0x1Fa.AUB", "0x1Fa", ".AUB"},
      {"RU0o17.AUB", "0o17", ".AUB"},
      {"RU0o9.AUB", "0", "o9.AUB"},
      {"RU12.5e3x.AUB", "12.5e3", "x.AUB"},
      {"RU1e-5.AUB", "1e-5", ".AUB"},
      {"RU1.AUB", "1", ".AUB"},  // a point not followed by a digit ends the number
      {"RU", "", ""},
      {"R", "", ""},
      {"RU  \t", "", ""},
  };
  for (const Case& c : cases) {
    const std::optional<Token> t = knowledge_base_token(c.path);
    if (c.name.empty()) {
      EXPECT_FALSE(t) << c.path;
      continue;
    }
    ASSERT_TRUE(t) << c.path;
    EXPECT_EQ(t->token, c.name) << c.path;
    EXPECT_EQ(t->rest, c.extension) << c.path;
  }
}

}  // namespace
}  // namespace qorm::store
