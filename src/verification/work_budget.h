// WorkBudget: how much work one verification test may do before it is stopped.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qorm::verification {

// A unit is one step of a search or one name or number a flattening produces, so the budget
// bounds the memory a test holds as well as its time. Twenty million units take a second or two
// and at most about a hundred megabytes: a base that needs more would keep the user waiting for
// minutes or hours, and is better split.
inline constexpr std::uint64_t kTestBudget = 20'000'000;

// What a name costs that a test stores as text in a table: a string takes about eight times the
// memory of a number.
inline constexpr std::uint64_t kStoredNameUnits = 8;

class WorkBudget {
 public:
  explicit WorkBudget(std::uint64_t units = kTestBudget) : left_(units) {}

  // Takes `units` from the budget; false, and from then on always false, once it is spent.
  bool spend(std::uint64_t units) {
    if (units > left_) {
      left_ = 0;
      spent_ = true;
    } else {
      left_ -= units;
    }
    return !spent_;
  }
  bool spent() const { return spent_; }

  // Where the test stands, for its progress display: item `done` of `total` (rules, models).
  void position(std::size_t done, std::size_t total) {
    done_ = done;
    total_ = total;
  }
  std::size_t done() const { return done_; }
  std::size_t total() const { return total_; }

 private:
  std::uint64_t left_;
  bool spent_ = false;
  std::size_t done_ = 0;
  std::size_t total_ = 0;
};

}  // namespace qorm::verification
