// Two pruned walks, one inside the other: the first rule's flattenings, passing over the choices
// after which none can be within or around a flattening of the second rule, and for each of them
// the second rule's, passing over the choices after which none can be within or around it.
#include "verification/redundant_flattenings.h"

#include <algorithm>

namespace qorm::verification {
namespace {

// A product or a sum that stops at `cap`.
std::uint64_t capped_product(std::uint64_t a, std::uint64_t b, std::uint64_t cap) {
  if (a == 0 || b == 0) return 0;
  return a > cap / b ? cap : std::min(cap, a * b);
}

// Whether some flattening of a name holds only the askable names of `within`: an askable name
// when it is there, another name when every name of one of its alternatives does. Worked out
// once per name for one set.
class Fits {
 public:
  Fits(const RuleIndex& index, FlatteningBounds& bounds, NameBits within)
      : index_(index),
        bounds_(bounds),
        within_(std::move(within)),
        known_(index.names.size(), -1) {}

  bool operator()(NameId id) {
    signed char& known = known_[static_cast<std::size_t>(id)];
    if (known >= 0) return known != 0;
    const int bit = bounds_.bit_of(id);
    bool fits = false;
    if (bit >= 0) {
      fits = (within_[static_cast<std::size_t>(bit) / 64] >> (bit % 64) & 1) != 0;
    } else {
      for (const Alternative& a : index_.name(id).alternatives) {
        if (std::all_of(a.expansion, a.expansion + a.size, [&](NameId c) { return (*this)(c); })) {
          fits = true;
          break;
        }
      }
    }
    known = fits ? 1 : 0;
    return fits;
  }

  bool all(std::span<const NameId> list) {
    return std::all_of(list.begin(), list.end(), [&](NameId id) { return (*this)(id); });
  }

 private:
  const RuleIndex& index_;
  FlatteningBounds& bounds_;
  NameBits within_;
  std::vector<signed char> known_;
};

NameBits reach_of(FlatteningBounds& bounds, std::span<const NameId> list) {
  NameBits out(bounds.words(), 0);
  for (NameId id : list) {
    const std::uint64_t* r = bounds.reach_of(id);
    for (std::size_t w = 0; w < out.size(); ++w) out[w] |= r[w];
  }
  return out;
}

}  // namespace

FlatteningCounts::FlatteningCounts(const RuleIndex& index, std::uint64_t cap)
    : index_(index), cap_(cap), counts_(index.names.size(), 0), known_(index.names.size(), 0) {}

std::uint64_t FlatteningCounts::at_most(std::span<const NameId> list) {
  std::uint64_t count = 1;
  for (NameId id : list) count = capped_product(count, of(id), cap_);
  return count;
}

// An askable name stays itself; another has as many as its alternatives together. Joining a pass
// only ever merges choices, so the bound holds.
std::uint64_t FlatteningCounts::of(NameId id) {
  const std::size_t name = static_cast<std::size_t>(id);
  if (known_[name] != 0) return counts_[name];
  const NameInfo& n = index_.name(id);
  std::uint64_t count = 0;
  if (n.askable_at_end) {
    count = 1;
  } else {
    for (const Alternative& a : n.alternatives)
      count = std::min(cap_, count + at_most({a.expansion, a.size}));
  }
  known_[name] = 1;
  counts_[name] = count;
  return count;
}

PairEnd redundant_flattenings(
    const RuleIndex& index, FlatteningBounds& bounds, std::span<const NameId> first,
    std::span<const NameId> second, WorkBudget& budget, const PairLimits& limits,
    const std::function<void(const Flattening&, const Flattening&)>& hit) {
  std::uint64_t steps = 0;
  std::uint64_t hits = 0;
  const NameBits second_reach = reach_of(bounds, second);
  const NameBits second_must = bounds.must(second);
  Fits within_second(index, bounds, second_reach);
  PrunedWalk outer(index, budget, steps, limits.steps);
  PrunedWalk inner(index, budget, steps, limits.steps);
  WalkEnd inner_end = WalkEnd::kDone;
  // A flattening of the first rule can be within one of the second only when each name left
  // may flatten within what the second may hold; around one only when some flattening of the
  // second may be within what the names left may hold.
  const FrontierFilter first_apart = [&](std::span<const NameId> frontier) {
    if (within_second.all(frontier)) return false;
    const NameBits reach = reach_of(bounds, frontier);
    return !FlatteningBounds::subset(second_must, reach) || !Fits(index, bounds, reach).all(second);
  };
  const WalkEnd outer_end = outer.run(first, first_apart, [&](const Flattening& f1) {
    const NameBits names1 = bounds.bits_of(f1.flat);
    Fits within_first(index, bounds, names1);
    const FrontierFilter second_apart = [&](std::span<const NameId> frontier) {
      return !FlatteningBounds::subset(names1, reach_of(bounds, frontier)) &&
             !within_first.all(frontier);
    };
    inner_end = inner.run(second, second_apart, [&](const Flattening& f2) {
      const NameBits names2 = bounds.bits_of(f2.flat);
      if (!FlatteningBounds::subset(names1, names2) && !FlatteningBounds::subset(names2, names1))
        return false;
      hit(f1, f2);
      return ++hits >= limits.hits;
    });
    return inner_end != WalkEnd::kDone;
  });
  if (outer_end == WalkEnd::kOverBudget || inner_end == WalkEnd::kOverBudget)
    return PairEnd::kOverBudget;
  if (inner_end == WalkEnd::kAccepted) return PairEnd::kHitLimit;
  if (outer_end == WalkEnd::kOverLimit || inner_end == WalkEnd::kOverLimit)
    return PairEnd::kStepLimit;
  return PairEnd::kDone;
}

bool example_pair(const RuleIndex& index, FlatteningBounds& bounds, std::span<const NameId> inner,
                  std::span<const NameId> outer, const Nesting& nesting, WorkBudget& budget,
                  std::uint64_t steps,
                  const std::function<void(const Flattening&, const Flattening&)>& hit) {
  const auto only = [](const std::vector<char>& names) -> FrontierFilter {
    return [&names](std::span<const NameId> frontier) {
      return std::any_of(frontier.begin(), frontier.end(),
                         [&](NameId id) { return names[static_cast<std::size_t>(id)] == 0; });
    };
  };
  std::uint64_t taken = 0;
  PrunedWalk inner_walk(index, budget, taken, steps);
  PrunedWalk outer_walk(index, budget, taken, steps);
  bool found = false;
  inner_walk.run(inner, only(nesting.inner_names), [&](const Flattening& fi) {
    const NameBits names = bounds.bits_of(fi.flat);
    const FrontierFilter outer_only = only(nesting.outer_names);
    const FrontierFilter apart = [&](std::span<const NameId> frontier) {
      return outer_only(frontier) || !FlatteningBounds::subset(names, reach_of(bounds, frontier));
    };
    const WalkEnd end = outer_walk.run(outer, apart, [&](const Flattening& fo) {
      if (!FlatteningBounds::subset(names, bounds.bits_of(fo.flat))) return false;
      hit(fi, fo);
      found = true;
      return true;
    });
    return end != WalkEnd::kDone;
  });
  return found;
}

}  // namespace qorm::verification
