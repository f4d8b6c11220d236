// NameMarks: a set of small integers (names, rule numbers as classes) emptied in constant time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qorm::verification {

class NameMarks {
 public:
  explicit NameMarks(std::size_t size) : marks_(size, 0) {}

  // Empties the set.
  void clear() { ++epoch_; }
  // Adds `i`; true when it was not in the set.
  bool mark(std::size_t i) {
    if (marks_[i] == epoch_) return false;
    marks_[i] = epoch_;
    return true;
  }
  bool marked(std::size_t i) const { return marks_[i] == epoch_; }

 private:
  std::vector<std::uint64_t> marks_;
  std::uint64_t epoch_ = 1;
};

}  // namespace qorm::verification
