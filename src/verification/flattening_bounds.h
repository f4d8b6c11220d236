// FlatteningBounds: what the flattenings of each name may hold and how their runs may end,
// worked out once per rule index without flattening, so that the searches pass over the runs
// that cannot give them anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "verification/components.h"
#include "verification/rule_index.h"

namespace qorm::verification {

// A set of the names a flattening may end with (the askable ones), one bit each.
using NameBits = std::vector<std::uint64_t>;

// Every bound errs on the side of the run it describes: "may" is true whenever the run might,
// "must" holds only names every flattening holds, so a search that skips a run on a bound skips
// only runs that surely give nothing. The graph behind the bounds leads from each name to the
// names of its alternatives, leaving out the alternative by which an askable name stays itself.
// A name is "plain" when no cycle of that graph and no askable name with any other alternative
// lies below it: each pass then takes every condition that is not askable one step down, so its
// runs end within as many passes as its height. The index must outlive this.
class FlatteningBounds {
 public:
  explicit FlatteningBounds(const RuleIndex& index);

  // Whether the runs from `list`, the next list to expand, which may take `passes` more passes,
  // surely cut before they give a flattening. They do when the run that takes the first
  // alternative of every name never ends: no name below the list by first alternatives lacks
  // alternatives, and one of its names leads by them to names that are never askable and whose
  // first alternatives lead to such names again. They do too when no run can give a flattening
  // within the passes while some run goes on for ever (may_run_forever). Either way the walk from
  // the list meets a cut before any flattening, and the cut ends it. An askable name whose only
  // alternative is to stay changes nothing here, so `list` may leave such names out.
  bool surely_cuts(std::span<const NameId> list, std::size_t passes) const;
  // Whether some run from `list` goes on for ever: each name of the list can be replaced again
  // and again without meeting a name that has no alternative, and one of them leads, so replaced,
  // through names that are never askable, one in each pass, for ever. Such a run meets a repeated
  // list or the pass limit, so the walk from the list ends in a cut, whatever comes before it.
  bool may_run_forever(std::span<const NameId> list) const;
  // Whether every run from `list` ends within `passes` further passes, none cut.
  bool ends_within(std::span<const NameId> list, std::size_t passes) const;

  // Whether some flattening of `list` may hold a condition together with its negation.
  bool may_hold_negation_pair(std::span<const NameId> list);

  // By name: whether some flattening of it may hold one of `names`. Linear in the index, for
  // a search that asks it of many rules about a few names.
  std::vector<char> may_reach(std::span<const NameId> names) const;

  // The askable names some flattening of `list` may hold, and those every flattening holds.
  NameBits reach(std::span<const NameId> list);
  NameBits must(std::span<const NameId> list);
  // The askable names of `names`.
  NameBits bits_of(std::span<const NameId> names);
  static bool subset(const NameBits& a, const NameBits& b);

  // The names in groups that lead to one another, each group numbered after every group it
  // leads to: for bounds that hold alike for the names of one group, worked out group by group
  // from those that lead nowhere else.
  std::size_t group_of(NameId id) const {
    return static_cast<std::size_t>(components_.of[static_cast<std::size_t>(id)]);
  }
  std::size_t groups() const { return members_.size(); }
  const std::vector<int>& group(std::size_t g) const { return members_[g]; }
  // Calls `finish(g)` for `group` and for every group below it that `known(g)` does not hold
  // yet, each after the groups it leads to: depth first with a stack of its own, as chains run
  // thousands deep.
  template <class Known, class Finish>
  void finish_groups_below(std::size_t group, Known known, Finish finish) const {
    std::vector<std::pair<std::size_t, bool>> stack{{group, false}};
    while (!stack.empty()) {
      const auto [g, below_done] = stack.back();
      stack.pop_back();
      if (known(g)) continue;
      if (below_done) {
        finish(g);
        continue;
      }
      stack.push_back({g, true});
      for (int m : members_[g])
        for (int next : edges_[static_cast<std::size_t>(m)]) {
          const std::size_t d = group_of(next);
          if (d != g && !known(d)) stack.push_back({d, false});
        }
    }
  }

  // The same sets one name at a time, for searches that bound every choice they make: `words()`
  // words each, valid as long as the bounds; bit_of is -1 for a name that is not askable at the
  // end.
  std::size_t words() {
    if (!askables_bound_) number_askables();
    return words_;
  }
  const std::uint64_t* reach_of(NameId id) {
    if (words() == 0) return nullptr;
    const std::vector<std::uint64_t>& known = reach_[group_of(id)];
    return known.empty() ? group_reach(group_of(id)) : known.data();
  }
  const std::uint64_t* must_of(NameId id) {
    if (words() == 0) return nullptr;
    return name_must(id);
  }
  int bit_of(NameId id) {
    if (!askables_bound_) number_askables();
    return bit_[static_cast<std::size_t>(id)];
  }

 private:
  static constexpr std::size_t kNoFlattening = std::numeric_limits<std::size_t>::max();

  bool is_stay(const NameInfo& n, const Alternative& a) const;
  template <class Visit>
  void for_each_successor(std::size_t name, Visit visit) const;
  void bound_runs();
  void bound_cuts();
  void bound_pairs();
  void number_askables();
  const std::uint64_t* group_reach(std::size_t group);
  const std::uint64_t* name_must(NameId id);

  const RuleIndex& index_;
  const std::vector<std::vector<int>>& edges_;  // the index's replacement graph
  const Components& components_;                // and its components
  std::vector<std::vector<int>> members_;       // by component, in the order the components close
  std::vector<char> plain_;                     // by name
  std::vector<std::size_t> height_;             // by name; meaningful for plain names
  std::vector<std::uint8_t> cut_marks_;  // by name: its marks for surely_cuts (see the source)
  // By name: the fewest passes after which a run from it may stand at askable names, or
  // kNoFlattening when none may.
  std::vector<std::size_t> passes_to_flatten_;
  // By name: whether the graph leads to it from a rule's condition; no other name can end up in
  // a flattening, so the sets of names below leave the others out.
  std::vector<char> used_;

  // For the negation pairs: two bits a pair, the name first, its negation second.
  bool pairs_bound_ = false;
  std::size_t pair_words_ = 0;
  std::vector<std::vector<int>> pair_bits_;  // by name: its bits
  std::vector<std::uint64_t> pair_reach_;    // by component, pair_words_ each
  std::vector<char> pair_inside_;            // by component: a pair may meet below it

  // For the askable names: one bit a name; the sets `words_` each, empty until worked out.
  bool askables_bound_ = false;
  std::size_t words_ = 0;
  std::vector<int> bit_;  // by name: its bit, -1 when it is not askable at the end
  std::vector<std::vector<std::uint64_t>> reach_;  // by group
  std::vector<std::vector<std::uint64_t>> must_;   // by name
  std::vector<std::uint64_t> nothing_;             // the empty set
};

}  // namespace qorm::verification
