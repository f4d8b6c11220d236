// TextBlocks: blocks of 64 KiB, a longer text in a block of its own.
#include "store/text_blocks.h"

#include <algorithm>

namespace qorm::store {

std::string_view TextBlocks::keep(std::string_view text) {
  constexpr std::size_t kBlock = 64 * 1024;
  if (text.size() > left_) {
    const std::size_t size = std::max(kBlock, text.size());
    next_ = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(size)).get();
    left_ = size;
  }
  char* const at = next_;
  std::copy(text.begin(), text.end(), at);
  next_ += text.size();
  left_ -= text.size();
  return {at, text.size()};
}

void TextBlocks::clear() {
  blocks_.clear();
  next_ = nullptr;
  left_ = 0;
}

}  // namespace qorm::store
