// The pair bound over the reachable askable names of the conditions of each list.
#include "constraints/pair_bound.h"

#include <algorithm>
#include <utility>

#include "verification/flattenings.h"
#include "verification/splaszcz.h"

namespace qorm::constraints {
namespace {

// True when any word is nonzero, that is, when the set holds at least one bit. An empty vector
// gives false.
bool holds_any(const std::vector<std::uint64_t>& set) {
  return std::any_of(set.begin(), set.end(), [](std::uint64_t w) { return w != 0; });
}

}  // namespace

// For each constraint, this builds the bits of its distinct members, so that later tests come down
// to a word index and a mask.
PairBound::PairBound(Session& s, const verification::RuleIndex& index,
                     const ConstraintIndex& constraints)
    : s_(s), index_(index), bounding_(s.verification.flattenings.bounding) {
  // With bounding off, the tables stay empty and words_ stays zero. holds_no_pair returns before
  // it uses them.
  if (!bounding_) return;
  verification::FlatteningBounds& bounds = verification::current_bounds(s);
  // There is one bit for each constraint, rounded up to whole words: 65 constraints take 2 words.
  words_ = (constraints.members.size() + 63) / 64;
  for (const std::vector<NameId>& ids : constraints.members) {
    std::vector<Bit>& bits = members_.emplace_back();
    std::vector<NameId> distinct;
    // Negative ids and repeats are skipped, so {a, a, b} yields at most two bits, and a repeated
    // member never counts as two.
    for (NameId id : ids)
      if (id >= 0 && std::find(distinct.begin(), distinct.end(), id) == distinct.end())
        distinct.push_back(id);
    for (NameId id : distinct) {
      const verification::NameBits of = bounds.bits_of(std::span<const NameId>(&id, 1));
      // Only the first nonzero word of a name's bits becomes its Bit. A name with no bit at all is
      // left out of the constraint.
      const auto word = std::find_if(of.begin(), of.end(), [](std::uint64_t w) { return w != 0; });
      if (word != of.end())
        bits.push_back({.word = static_cast<std::size_t>(word - of.begin()), .mask = *word});
    }
  }
  // There is one slot for each group, and none of them is worked out yet.
  within_.resize(bounds.groups());
  known_.assign(bounds.groups(), 0);
}

// Of a constraint, the members each name of the list may reach: two names reach members, and
// the members they reach are two or more between them.
void PairBound::meeting_across(std::span<const NameId> list, Constraints& out) {
  // Fewer than two names cannot give two different names that lead to members.
  if (list.size() < 2) return;
  verification::FlatteningBounds& bounds = verification::current_bounds(s_);
  std::vector<verification::NameBits> reach;
  for (NameId id : list) reach.push_back(bounds.reach(std::span<const NameId>(&id, 1)));
  for (std::size_t c = 0; c < members_.size(); ++c) {
    const std::vector<Bit>& bits = members_[c];
    // A constraint with fewer than two bit-carrying members can never have two of them met.
    if (bits.size() < 2) continue;
    int names = 0;
    std::vector<char> reached(bits.size(), 0);
    for (const verification::NameBits& r : reach) {
      bool some = false;
      for (std::size_t m = 0; m < bits.size(); ++m)
        if ((r[bits[m].word] & bits[m].mask) != 0) {
          reached[m] = 1;
          some = true;
        }
      names += some ? 1 : 0;
    }
    // Two names must each reach some member, and the names together must reach two members. If x
    // reaches members 0 and 1 and y reaches member 0, the constraint is marked. If x alone reaches
    // 0 and 1, it is not, because names is 1.
    if (names >= 2 && std::count(reached.begin(), reached.end(), 1) >= 2)
      out[c / 64] |= 1ULL << (c % 64);
  }
}

const PairBound::Constraints& PairBound::meeting_within(NameId name) {
  verification::FlatteningBounds& bounds = verification::current_bounds(s_);
  // The worker fills within_ for group g from its own alternatives and from the groups below it,
  // whose slots it reads as already filled. known_ keeps any group from being worked out twice.
  bounds.finish_groups_below(
      bounds.group_of(name), [&](std::size_t g) { return known_[g] != 0; },
      [&](std::size_t g) {
        Constraints within(words_, 0);
        for (int m : bounds.group(g)) {
          const verification::NameInfo& info = index_.name(m);
          for (const verification::Alternative& a : info.alternatives) {
            if (info.stays_itself(a)) continue;
            // The names that one alternative puts in place of the condition form a list, which is
            // tested the same way the rule's own conditions are.
            meeting_across(std::span<const NameId>(a.expansion, a.size), within);
            for (std::size_t k = 0; k < a.size; ++k) {
              const std::size_t below = bounds.group_of(a.expansion[k]);
              // Names in the same group are covered by this loop itself. Other groups pass their
              // worked-out sets up by OR.
              if (below == g) continue;
              for (std::size_t w = 0; w < words_; ++w) within[w] |= within_[below][w];
            }
          }
        }
        within_[g] = std::move(within);
        known_[g] = 1;
      });
  // The reference points into within_, which is sized only in the constructor.
  return within_[bounds.group_of(name)];
}

bool PairBound::holds_no_pair(const verification::IndexedRule& rule) {
  // Without bounding, every rule may hold a pair.
  if (!bounding_) return false;
  Constraints meeting(words_, 0);
  meeting_across(rule.conditions, meeting);
  // A pair met among the rule's own conditions settles the answer. Otherwise each condition is
  // checked for a pair met below it, and its groups are worked out on demand.
  if (holds_any(meeting)) return false;
  return std::none_of(rule.conditions.begin(), rule.conditions.end(),
                      [&](NameId c) { return holds_any(meeting_within(c)); });
}

}  // namespace qorm::constraints
