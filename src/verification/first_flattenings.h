// FirstFlattenings: the first flattening of condition lists as a walk down the first rules,
// sharing what it learns about each name between lists.
#pragma once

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

}  // namespace qorm::verification
