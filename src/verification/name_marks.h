// NameMarks: a set of small integers (names, rule numbers as classes) emptied in constant time;
// and the lease of such a set, or of any scratch object, from a pool of spare ones.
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

// An object taken from `pool` (or made by `make` when the pool is empty) for as long as the lease
// lives, then given back: runs made by the thousand that each need something as large as the
// names of a rule base then pay for making it only once. `Pointer` owns the objects of the pool.
template <class T, class Pointer = std::unique_ptr<T>>
class Lease {
 public:
  template <class Make>
  Lease(std::vector<Pointer>& pool, Make make) : pool_(pool) {
    if (pool.empty()) {
      item_ = make();
    } else {
      item_ = std::move(pool.back());
      pool.pop_back();
    }
  }
  ~Lease() { pool_.push_back(std::move(item_)); }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  T& operator*() { return *item_; }
  T* operator->() { return item_.get(); }

 private:
  std::vector<Pointer>& pool_;
  Pointer item_;
};

// A set of marks of `size` from `pool`, empty.
class LeasedMarks : public Lease<NameMarks> {
 public:
  LeasedMarks(std::vector<std::unique_ptr<NameMarks>>& pool, std::size_t size)
      : Lease(pool, [size] { return std::make_unique<NameMarks>(size); }) {
    (*this)->clear();
  }
};

}  // namespace qorm::verification
