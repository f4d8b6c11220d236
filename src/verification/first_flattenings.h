// FirstFlattenings: the first flattening of condition lists as a walk down the first rules,
// sharing what it learns about each name between lists.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "verification/flattening.h"
#include "verification/rule_index.h"

namespace qorm::verification {

// splaszcz reaches its first flattening by passes that rewrite the whole list each time, so a
// chain of N rules costs it N passes over lists up to N long for every rule of the chain. When
// every name below a list is either kept as askable or replaced by its first rule, and no name
// comes twice, the passes only reorder the pieces of a tree: each pass reverses the order in
// which the replacements of a list are joined. The walk here writes that tree's leaves in the
// order the passes would leave them, at the cost of the tree, and memoises per name how many
// passes its tree needs. Lists of any other kind are left to splaszcz.
//
// Borrows the index (its names and its scratch marks); the index must not be rebuilt while this
// lives.
class FirstFlattenings {
 public:
  explicit FirstFlattenings(RuleIndex& index);
  FirstFlattenings(const FirstFlattenings&) = delete;
  FirstFlattenings& operator=(const FirstFlattenings&) = delete;

  // The askable conditions of the first flattening of `conditions`, the very list splaszcz
  // gives first; nothing when the list is not of the kind described above.
  std::optional<std::vector<NameId>> flat(std::span<const NameId> conditions);

  // The flattening of `conditions` with its rules used, when the walk can follow the list and
  // every name below it has one alternative: then it is the only flattening splaszcz gives.
  std::optional<Flattening> sole(std::span<const NameId> conditions);

 private:
  friend class FirstFlatteningLists;

  // The passes the tree below `id` needs (0 for a name kept as askable), or a negative value
  // when the walk cannot follow it: a dead end, a cycle, or a name that is both askable at the
  // end and replaced first by a rule.
  int depth(NameId id);
  // The passes the list needs: those of its deepest tree, and at least one.
  std::optional<int> passes(std::span<const NameId> conditions);
  // Starts the depth of `id`: settles it at once, or opens a frame for it on the stack.
  void open(NameId id);

  struct Frame {
    NameId id;
    std::size_t next = 0;  // the next condition of its first rule to look at
    int deepest = 0;
    bool blocked = false;
  };

  RuleIndex& index_;
  std::vector<int> depths_;  // by name; see the constants in the source
  std::vector<Frame> stack_;
};

// The first flattenings of many lists, as FirstFlattenings::flat gives them, each name written as
// the caller's number for it. The first flattening of a name's first rule is built once, from
// those of the names of its conditions copied whole (backwards where the passes join them the
// other way), and kept: a rule's first flattening is then the very list kept for its conclusion,
// shared with the caller. A chain of N rules costs the size of its flattenings, written once.
//
// The passes reverse the joining order at each level, so a name's list read backwards is its
// list one pass deeper: a name keeps one list, in the order its own first rule gives it.
//
// `number` gives distinct names distinct numbers, none negative. Borrows `firsts`, which must
// outlive this.
class FirstFlatteningLists {
 public:
  using Numbers = std::shared_ptr<const std::vector<int>>;

  FirstFlatteningLists(FirstFlattenings& firsts, std::function<int(NameId)> number);

  // The first flattening of the conditions of the rule at `position`; nothing when the walk of
  // first rules cannot follow them.
  std::optional<Numbers> of_rule(std::size_t position);
  // The first flattening of `conditions`; nothing when the walk cannot follow them.
  std::optional<Numbers> flat(std::span<const NameId> conditions);

 private:
  enum class State : std::uint8_t { kUnknown, kKept, kRepeats };

  // Keeps the list of every name below `conditions` that has none yet.
  void keep_below(std::span<const NameId> conditions);
  // The list of `conditions` joined as after `passes` passes; null when a name comes twice.
  std::shared_ptr<std::vector<int>> join(std::span<const NameId> conditions, int passes);
  // The passes after which a name's kept list stands in its order: those its first rule needs.
  int own_passes(NameId id) const;
  bool mark(int number);

  FirstFlattenings& firsts_;
  std::function<int(NameId)> number_;
  std::vector<State> states_;         // by name
  std::vector<Numbers> kept_;         // by name, once kept
  std::vector<std::uint64_t> marks_;  // by number: the join that met it
  std::uint64_t join_ = 0;
  std::vector<NameId> stack_;
};

}  // namespace qorm::verification
