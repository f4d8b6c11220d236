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

// splaszcz reaches its first flattening pass by pass, keeping each pass on its stack, for every
// rule anew. When every name below a list is either kept as askable or replaced by its first
// rule, and no name comes twice, the passes only reorder the pieces of a tree: each pass
// reverses the order in which the replacements of a list are joined. The walk here writes that
// tree's leaves in the order the passes would leave them, at the cost of the tree, and memoises
// per name how many passes its tree needs and whether every name of it has one alternative, so
// that the rules of a chain share what the walk learnt below them. Lists of any other kind are
// left to splaszcz.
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
    bool single = true;  // every name of its tree so far has one alternative
  };

  RuleIndex& index_;
  std::vector<int> depths_;  // by name; see the constants in the source
  // By name, once its depth is known: whether it and every name of its tree have one
  // alternative, so that its first flattening is its only one.
  std::vector<char> single_;
  std::vector<Frame> stack_;
};

// The first flattenings of many lists, as FirstFlattenings::flat gives them, each name written as
// the caller's number for it. Each list is the walk of FirstFlattenings::flat, except that a name
// already met in an earlier list is copied whole from there (backwards where the passes join it
// the other way), and a rule's first flattening, once made, is shared with the caller: asked for
// all the rules of a chain of N rules, in any order, it costs the size of their flattenings,
// written once, and keeps no list the caller was not given.
//
// The passes reverse the joining order at each level, so a name's list read backwards is its
// list one pass deeper: a name is remembered by one place, in the order its own first rule gives.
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
  // Where a name's list stands, in the order its own first rule gives it: `size` numbers of
  // `list` from `offset`, read backwards or not. No list until the name is met.
  struct View {
    Numbers list;
    std::size_t offset = 0;
    std::size_t size = 0;
    bool backwards = false;
  };

  // The list of `conditions` joined as after `passes` passes, which is the list of `owner` when
  // that is a name; nothing when a name comes twice.
  std::optional<Numbers> join(std::span<const NameId> conditions, int passes, NameId owner);
  // The passes after which a name's list stands in its own order: those its first rule needs.
  int own_passes(NameId id) const;
  // Appends the list of `view`, backwards from its own order or not.
  static void append(std::vector<int>& out, const View& view, bool backwards);
  bool mark(int number);

  FirstFlattenings& firsts_;
  std::function<int(NameId)> number_;
  std::vector<View> views_;           // by name
  std::vector<std::uint64_t> marks_;  // by number: the join that met it
  std::uint64_t join_ = 0;
};

}  // namespace qorm::verification
