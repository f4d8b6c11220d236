// FirstAtMost: a fixed list of numbers, and the first of them that is at most a limit in any
// stretch of the list, found in a few steps however long the stretch.
#pragma once

#include <cstddef>
#include <vector>

namespace qorm::verification {

class FirstAtMost {
 public:
  FirstAtMost() = default;
  explicit FirstAtMost(const std::vector<std::size_t>& values);

  // The first position in [from, to) whose value is at most `limit`; `to` when there is none.
  std::size_t find(std::size_t from, std::size_t to, std::size_t limit) const;
  // The value at `position`, which must be one of the list's.
  std::size_t value(std::size_t position) const { return minimum_[leaves_ + position]; }

 private:
  std::size_t leaves_ = 0;  // a power of two, at least the number of values
  // A tree of minima: node 1 covers every position, node k's children are 2k and 2k + 1, and
  // position i is the leaf leaves_ + i.
  std::vector<std::size_t> minimum_;
};

}  // namespace qorm::verification
