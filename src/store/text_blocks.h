// TextBlocks: copies of many short texts packed in blocks that never move.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace qorm::store {

// Keeps copies of texts for as long as it lives, so that an index may hold views of them: one
// allocation per block of thousands of names instead of one per name.
class TextBlocks {
 public:
  // A copy of `text`, valid until clear() or the end of the blocks.
  std::string_view keep(std::string_view text);
  void clear();

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;  // the free part of the last block
  std::size_t left_ = 0;
};

}  // namespace qorm::store
