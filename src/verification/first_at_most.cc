// The tree of minima behind FirstAtMost.
#include "verification/first_at_most.h"

#include <algorithm>
#include <limits>

namespace qorm::verification {

FirstAtMost::FirstAtMost(const std::vector<std::size_t>& values) {
  leaves_ = 1;
  while (leaves_ < values.size()) leaves_ *= 2;
  minimum_.assign(2 * leaves_, std::numeric_limits<std::size_t>::max());
  std::copy(values.begin(), values.end(), minimum_.begin() + static_cast<std::ptrdiff_t>(leaves_));
  for (std::size_t node = leaves_ - 1; node > 0; --node)
    minimum_[node] = std::min(minimum_[2 * node], minimum_[2 * node + 1]);
}

// From the leaf of `from` up and to the right, to the first node whose minimum is at most the
// limit, then down to its first such leaf: a few steps when that leaf is near.
std::size_t FirstAtMost::find(std::size_t from, std::size_t to, std::size_t limit) const {
  if (from >= std::min(to, leaves_)) return to;
  std::size_t node = leaves_ + from;
  while (minimum_[node] > limit) {
    while (node % 2 == 1) node /= 2;  // a right child: its parent holds nothing further right
    if (node == 0) return to;
    ++node;
  }
  while (node < leaves_) {
    node *= 2;
    if (minimum_[node] > limit) ++node;
  }
  return std::min(node - leaves_, to);
}

}  // namespace qorm::verification
