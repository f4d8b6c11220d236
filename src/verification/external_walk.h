// ExternalWalk: the external-inconsistency walk from one root after another, each chain of rules
// followed depth first, with the findings appended to `reguly_sprzeczne` in the order met.
#pragma once

#include <cstddef>
#include <vector>

#include "store/position_set.h"
#include "verification/key_cycles.h"
#include "verification/listed_findings.h"
#include "verification/rule_index.h"
#include "verification/session.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// The findings, their order and their chains are those of the plain walk, which takes every
// condition of every rule it enters. This one takes the places of a run a stretch at a time, up
// to where it may turn off: their findings can stand only where a condition has the root's key,
// and the names entered along the stretch are marked together, so that a root costs what its
// turns and findings cost rather than the length of the cycles it goes round. All of its
// arguments must outlive the walk.
class ExternalWalk {
 public:
  ExternalWalk(Session& s, const RuleIndex& index, const KeyCycles& cycles, WorkBudget& budget);

  const FindingTally& tally() const { return tally_; }

  // Walks every chain from the rule at `root`; false when the budget ran out or the walk has
  // counted as far as it counts.
  bool from(int root);

 private:
  // One link of the chain under way: a rule whose conditions the walk takes one by one, or a
  // stretch of `count` places of a run from `at`, whose findings before their ways on were met
  // as it was entered and whose findings after them are met as it is left.
  struct Frame {
    int rule = -1;  // position in the index; -1 for a stretch
    NameId target = 0;
    std::size_t next_condition = 0;
    int run = -1;
    std::size_t at = 0;
    std::size_t count = 0;
    // A stretch that reaches the end of its run, or a place where the walk may turn off, goes on
    // into this name once; -1 when it does not, or has.
    NameId onward = -1;
    NameId onward_target = 0;
    // The descent under way into the rules of one name.
    NameId descent = -1;
    std::size_t next_rule = 0;
    NameId descent_target = 0;
  };
  const IndexedRule& rule(int position) const {
    return index_.rules[static_cast<std::size_t>(position)];
  }
  void next();
  void descend(NameId name, NameId target);
  void go_along(int run, std::size_t at, NameId target);
  void leave_stretch();
  void mark(NameId name);
  void unmark(NameId name);
  void mark_places(int run, std::size_t at, std::size_t count);
  void unmark_places(int run, std::size_t at, std::size_t count);
  bool on_chain(int run, std::size_t place) const;
  std::size_t first_on_chain_after(int run, std::size_t at) const;
  NameId after_negations(NameId target, std::size_t negations) const;
  bool finds(NameId condition, NameId target) const;
  void find_along(int run, std::size_t at, std::size_t count, NameId target, bool after);
  void record(int run, std::size_t at, std::size_t count, int last_no);
  facts::Ints chain(int run, std::size_t at, std::size_t count, int last_no) const;

  Session& s_;
  const RuleIndex& index_;
  const KeyCycles& cycles_;
  WorkBudget& budget_;
  std::vector<char> visited_;  // by name that is no place: entered on the chain
  // The places entered on the chain, in stretches of places of one run, each kept as its last
  // place (numbered as KeyCycles::first_place numbers them) and, by that, its first.
  store::PositionSet marked_;
  std::vector<std::size_t> marked_from_;
  std::vector<Frame> frames_;   // the root's rule first
  std::size_t chain_size_ = 0;  // the rules the frames hold
  int root_no_ = 0;
  NameId root_key_ = 0;
  FindingTally tally_{3};
};

}  // namespace qorm::verification
