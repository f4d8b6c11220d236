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
// limit, then down to its first such leaf: a few steps when that leaf is near, and no more than
// the stretch asks for when there is none.
std::size_t FirstAtMost::find(std::size_t from, std::size_t to, std::size_t limit) const {
  if (from >= std::min(to, leaves_)) return to;
  std::size_t node = leaves_ + from;
  std::size_t span = 1;  // the leaves under the node
  while (minimum_[node] > limit) {
    for (; node % 2 == 1; span *= 2) node /= 2;  // a right child: on from its parent's right
    if (node == 0) return to;
    if (++node * span - leaves_ >= to) return to;
  }
  while (node < leaves_) {
    node *= 2;
    if (minimum_[node] > limit) ++node;
  }
  return std::min(node - leaves_, to);
}

}  // namespace qorm::verification
