// NameMarks: a set of small integers (names, rule numbers as classes) emptied in constant time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
  // Takes `i` out of the set.
  void unmark(std::size_t i) { marks_[i] = 0; }

 private:
  std::vector<std::uint64_t> marks_;
  std::uint64_t epoch_ = 1;
};

// A set of marks taken from `pool` (or made, of `size`, when the pool is empty) for as long as
// the lease lives, then given back: runs that need a set as large as the names of a rule base,
// many times over, then pay for making it only once.
class LeasedMarks {
 public:
  LeasedMarks(std::vector<std::unique_ptr<NameMarks>>& pool, std::size_t size) : pool_(pool) {
    if (pool.empty()) {
      marks_ = std::make_unique<NameMarks>(size);
    } else {
      marks_ = std::move(pool.back());
      pool.pop_back();
    }
    marks_->clear();
  }
  ~LeasedMarks() { pool_.push_back(std::move(marks_)); }
  LeasedMarks(const LeasedMarks&) = delete;
  LeasedMarks& operator=(const LeasedMarks&) = delete;

  NameMarks& operator*() { return *marks_; }
  NameMarks* operator->() { return marks_.get(); }

 private:
  std::vector<std::unique_ptr<NameMarks>>& pool_;
  std::unique_ptr<NameMarks> marks_;
};

}  // namespace qorm::verification
