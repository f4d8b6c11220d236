// TextBlocks: every copy stays whole while more are kept, a text longer than a block included.
#include "store/text_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qorm::store {
namespace {

TEST(TextBlocks, CopiesStayWholeAcrossBlocks) {
  TextBlocks blocks;
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) texts.push_back("name_" + std::to_string(i));
  texts.insert(texts.begin() + 7000, std::string(100000, 'x'));
  texts.insert(texts.begin() + 7001, "");
  std::vector<std::string_view> kept;
  for (const std::string& text : texts) kept.push_back(blocks.keep(text));
  for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(kept[i], texts[i]) << i;
  blocks.clear();
  EXPECT_EQ(blocks.keep("again"), "again");
}

}  // namespace
}  // namespace qorm::store
