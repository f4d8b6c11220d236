// WalkCount: counts a running walk of a table for as long as it runs, however it ends.
#pragma once

namespace qorm::store {

// A visitor may throw a run-time error; a table left counting a walk would never drop its removed
// rows again, and its memory and walks would grow with every consultation.
class WalkCount {
 public:
  explicit WalkCount(int& walking) : walking_(++walking) {}
  WalkCount(const WalkCount&) = delete;
  WalkCount& operator=(const WalkCount&) = delete;
  ~WalkCount() { --walking_; }

 private:
  int& walking_;
};

}  // namespace qorm::store
