// KeyCycles: which names of a rule base lie on a cycle of rules, counting a name and its
// negations as one, and the runs of places round those cycles, so that the external-inconsistency
// walk enters only what can lead back and goes along a run at once.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "verification/components.h"
#include "verification/first_at_most.h"
#include "verification/rule_index.h"

namespace qorm::verification {

// A finding of the walk is a condition equal to the target or its negation, and all of these
// share the target's key (the name without its leading "n"s), which the negated descent keeps.
// So the keys met on the way from a root's conclusion to a finding lie on one cycle of the graph
// from the key of each rule's conclusion to the keys of its conditions: a root whose key lies on
// no cycle has no finding, and a walk need only enter names whose key lies in the strongly
// connected component of the root's key. A condition of a rule for a name is inside when its key
// lies in the name's component; no other condition can be a finding or lead to one.
//
// An inside condition leads on when the name it enters (the condition without a leading "n") is
// not the name itself, which the walk has entered already, and has rules with inside conditions.
// Every name with a condition that leads on is a place of a run, and one condition that leads on
// is its way on: the first that leads the walk to a name it has not met, when the names are met
// depth first, so that the others mostly lead back to names met before. A run goes from a place to
// the name its way on enters, as long as that is a place on no run yet, and past its last place
// the walk enters the name its way on enters as any other. A run starts at a place no way on leads
// to; the places left over lie on rings, each strung from any of its names.
//
// A walk goes along a stretch of a run at once, up to a place where it may turn off: where a
// condition other than the way on leads on to a name that need not be on the chain, as a name
// of the stretch before that place is. There it enters the name as any other. The conditions
// along the stretch that lead nowhere the walk may go can still be findings: those with a given
// key are listed once here, before and after the way on, so that a walk finds them without going
// through the stretch rule by rule.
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

  // One place of a run: the name entered there, the rule by whose condition the walk goes on (its
  // position in the index, and its number) and that condition.
  struct Step {
    NameId name = 0;
    int rule = 0;
    int no = 0;
    NameId condition = 0;
  };
  // The run a name stands on, -1 when it is no place, and its place there.
  int run_of(NameId name) const { return run_of_[static_cast<std::size_t>(name)]; }
  std::size_t place_of(NameId name) const { return place_of_[static_cast<std::size_t>(name)]; }
  std::size_t runs() const { return runs_.size(); }
  std::span<const Step> run(int run) const;
  // The number of places before the run's first, counting every run before it: places of
  // different runs have different numbers.
  std::size_t first_place(int run) const { return runs_[static_cast<std::size_t>(run)].begin; }
  std::size_t places() const { return steps_.size(); }
  // How many ways on beginning with "n" the `count` places of `run` from `from` hold.
  std::size_t negated(int run, std::size_t from, std::size_t count) const;
  // The first place of `run` in [from, to) where a walk along a stretch from `at` (at most
  // `from`) may turn off; `to` when there is none.
  std::size_t turn(int run, std::size_t at, std::size_t from, std::size_t to) const;
  // Whether a walk may turn off at `place` of `run`, entered there.
  bool turns_at(int run, std::size_t place) const {
    return turns_.value(first_place(run) + place) <= place;
  }

  // A condition that may be a finding at a place: the number of its rule and the condition.
  struct Keyed {
    int run = 0;
    NameId key = 0;
    std::size_t place = 0;
    int no = 0;
    NameId condition = 0;
  };
  // Calls visit(k, keyed) for each condition of key `key` that the walk meets at the place
  // from + k of the `count` places of `run` from `from` up to and with its way on, in walk order.
  template <class Visit>
  void keyed_before(int run, std::size_t from, std::size_t count, NameId key, Visit visit) const {
    const auto [begin, end] = keyed_range(before_, run, key, from, count);
    for (auto it = begin; it != end; ++it) visit(it->place - from, *it);
  }
  // And for each that it meets after it comes back, in walk order: the last place first.
  template <class Visit>
  void keyed_after(int run, std::size_t from, std::size_t count, NameId key, Visit visit) const {
    const auto [begin, end] = keyed_range(after_, run, key, from, count);
    for (auto last = end; last != begin;) {
      auto first = last - 1;
      while (first != begin && (first - 1)->place == first->place) --first;
      for (auto it = first; it != last; ++it) visit(it->place - from, *it);
      last = first;
    }
  }

 private:
  struct Run {
    std::size_t begin = 0;  // in steps_
    std::size_t length = 0;
    std::size_t negations = 0;  // in negated_before_, where the run has length + 1 entries
  };
  // An inside condition of a rule for a name, in walk order.
  struct Inside {
    int rule = 0;
    NameId condition = 0;
    bool leads_on = false;
  };
  // Sorted by key, run and place, and in walk order within a place; with, by key, where its
  // conditions begin.
  struct KeyedList {
    std::vector<Keyed> keyed;
    std::vector<std::size_t> first_of_key;

    void sort(std::size_t keys);
  };

  static std::pair<std::vector<Keyed>::const_iterator, std::vector<Keyed>::const_iterator>
  keyed_range(const KeyedList& list, int run, NameId key, std::size_t from, std::size_t count);
  std::vector<std::vector<Inside>> inside_conditions() const;
  std::vector<int> ways_on(const std::vector<std::vector<Inside>>& inside) const;
  void string_runs(const std::vector<std::vector<Inside>>& inside, const std::vector<int>& way);
  void add_run(NameId first, const std::vector<std::vector<Inside>>& inside,
               const std::vector<int>& way, const std::vector<NameId>& next);
  void list_the_rest(const std::vector<std::vector<Inside>>& inside, const std::vector<int>& way);

  const RuleIndex& index_;
  Components components_;  // of the graph of keys
  std::vector<int> run_of_;
  std::vector<std::size_t> place_of_;
  std::vector<Run> runs_;
  std::vector<Step> steps_;                  // every run's places, one run after another
  std::vector<std::size_t> negated_before_;  // by place: negated ways on of the run before it
  // By place (in steps_): 0 when a condition other than its way on leads on to a name that is no
  // earlier place of its run, else one more than the earliest such place, or the largest number
  // when none leads on. A stretch from `at` may turn off where this is at most `at`.
  FirstAtMost turns_;
  KeyedList before_;
  KeyedList after_;
};

}  // namespace qorm::verification
