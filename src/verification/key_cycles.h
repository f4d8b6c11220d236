// KeyCycles: which names of a rule base lie on a cycle of rules, counting a name and its
// negations as one, and the runs of forced steps round those cycles, so that the
// external-inconsistency walk enters only what can lead back and goes along a run at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <tuple>
#include <vector>

#include "verification/components.h"
#include "verification/rule_index.h"

namespace qorm::verification {

// A finding of the walk is a condition equal to the target or its negation, and all of these
// share the target's key (the name without its leading "n"s), which the negated descent keeps.
// So the keys met on the way from a root's conclusion to a finding lie on one cycle of the graph
// from the key of each rule's conclusion to the keys of its conditions: a root whose key lies on
// no cycle has no finding, and a walk need only enter names whose key lies in the strongly
// connected component of the root's key.
//
// A name is forced when the walk, once it has entered it, can go on only one way: one rule
// concludes it, and exactly one condition of that rule has its key in the name's component (no
// other condition of it can lead back or be a finding). The name the walk enters next is that
// condition without a leading "n". Forced names are strung into runs, each forced name on exactly
// one: a run goes from a forced name to the name it leads to, as long as that is forced and on no
// run yet, and past its last place the walk enters the name that leads to as any other. A run
// starts at a forced name no forced name leads to; the forced names left over lie on rings of
// forced names, each strung from any of its names. Every root walks along the same runs, so the
// places of a run where a condition has a given key are listed once here, and a walk finds its
// findings along a stretch of a run without going through it rule by rule.
// The index must outlive this.
class KeyCycles {
 public:
  explicit KeyCycles(const RuleIndex& index);
  KeyCycles(const KeyCycles&) = delete;
  KeyCycles& operator=(const KeyCycles&) = delete;

  NameId key(NameId name) const { return index_.name(name).key; }
  // Whether a walk from a root of key `root_key` may find anything.
  bool on_cycle(NameId root_key) const;
  // Whether a walk from a root of key `root_key` may find anything below `name`.
  bool may_lead_back(NameId name, NameId root_key) const;
  // The name whose rules a walk enters by `condition`: the condition without a leading "n".
  NameId entered_by(NameId condition) const;

  // One place of a run: the rule the walk enters there (its position in the index, and its
  // number) and the condition by which it goes on.
  struct Step {
    int rule = 0;
    int no = 0;
    NameId condition = 0;
  };
  // The run a name stands on, -1 when it is not forced, and its place there.
  int run_of(NameId name) const { return run_of_[static_cast<std::size_t>(name)]; }
  std::size_t place_of(NameId name) const { return place_of_[static_cast<std::size_t>(name)]; }
  std::size_t runs() const { return runs_.size(); }
  std::span<const Step> run(int run) const;
  // How many conditions beginning with "n" the `count` places of `run` from `from` hold.
  std::size_t negated(int run, std::size_t from, std::size_t count) const;
  // Calls visit(k) for each place from + k of the `count` places of `run` from `from` whose
  // condition has the key `key`, in walk order.
  template <class Visit>
  void keyed(int run, std::size_t from, std::size_t count, NameId key, Visit visit) const {
    auto it = std::lower_bound(keyed_.begin(), keyed_.end(), std::make_tuple(run, key, from));
    for (; it != keyed_.end() && std::get<0>(*it) == run && std::get<1>(*it) == key &&
           std::get<2>(*it) < from + count;
         ++it)
      visit(std::get<2>(*it) - from);
  }

 private:
  struct Run {
    std::size_t begin = 0;  // in steps_
    std::size_t length = 0;
    std::size_t negations = 0;  // in negated_before_, where the run has length + 1 entries
  };

  // `onward`: by forced name, the condition by which the walk goes on; -1 for the others.
  void string_runs(const std::vector<NameId>& onward);
  void add_run(NameId first, const std::vector<NameId>& onward, const std::vector<NameId>& next);

  const RuleIndex& index_;
  Components components_;  // of the graph of keys
  std::vector<int> run_of_;
  std::vector<std::size_t> place_of_;
  std::vector<Run> runs_;
  std::vector<Step> steps_;                  // every run's places, one run after another
  std::vector<std::size_t> negated_before_;  // by place: negated conditions of the run before it
  std::vector<std::tuple<int, NameId, std::size_t>> keyed_;  // run, condition key, place; sorted
};

}  // namespace qorm::verification
