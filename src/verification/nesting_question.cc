// The clauses of the nesting question. A flattening of a list is the set of askable names its
// choices lead to: each pass replaces every condition that is not askable by the expansion of one
// of its alternatives, a name that recurs within one pass being replaced once. The clauses admit
// every pair of flattenings that can occur, and some more where that makes them simpler:
// - the outer list's names: each one reached, by a condition of the list or by a chosen
//   alternative of a name reached, chooses at least one alternative; a name that only ever comes
//   up at one pass (always so on bases in layers) chooses exactly one, since within a pass it is
//   replaced once; one that comes up at several passes may choose differently at each, so it may
//   choose several;
// - the inner list's names: each one reached chooses an alternative. A flattening that chose
//   differently for a name at different passes holds all the names of the one that always takes
//   the same of those choices, so within the outer flattening lies a flattening of this simpler
//   kind whenever one lies there at all;
// - every askable name the inner flattening reaches is one the outer flattening reaches.
#include "verification/nesting_question.h"

#include <vector>

namespace qorm::verification {
namespace {

// Alternatives of one name beyond which "at most one of them" is left out rather than written
// pair by pair: the question then only admits more pairs of flattenings, never fewer.
constexpr std::size_t kPairwiseChoices = 16;

constexpr int kNone = -1;

class Clauses {
 public:
  explicit Clauses(const RuleIndex& index)
      : index_(index),
        reached_(index.names.size(), kNone),
        first_choice_(index.names.size(), kNone),
        inner_reached_(index.names.size(), kNone),
        inner_first_choice_(index.names.size(), kNone),
        pass_(index.names.size(), kNone),
        passes_(index.names.size(), 0),
        root_(index.names.size(), 0),
        support_(index.names.size()) {}

  void outer(std::span<const NameId> list) {
    mark_passes(list);
    for (NameId id : cone_) {
      const std::size_t n = static_cast<std::size_t>(id);
      reached_[n] = solver.variable();
      const NameInfo& info = index_.name(id);
      if (info.askable_at_end) continue;
      first_choice_[n] = solver.variable();
      for (std::size_t i = 1; i < info.alternatives.size(); ++i) solver.variable();
    }
    for (NameId id : list) solver.clause({positive(reached_[static_cast<std::size_t>(id)])});
    for (NameId id : cone_) choices_of_outer(id);
    for (NameId id : cone_) {
      const std::size_t n = static_cast<std::size_t>(id);
      if (root_[n] != 0) continue;
      std::vector<int>& by = support_[n];
      by.push_back(negative(reached_[n]));
      solver.clause(by);
    }
  }

  void inner(std::span<const NameId> list) {
    std::vector<NameId> cone;
    const auto reach = [&](NameId id) {
      const std::size_t n = static_cast<std::size_t>(id);
      if (inner_reached_[n] != kNone) return;
      inner_reached_[n] = solver.variable();
      cone.push_back(id);
    };
    for (NameId id : list) reach(id);
    for (std::size_t at = 0; at < cone.size(); ++at) {
      const NameInfo& info = index_.name(cone[at]);
      if (info.askable_at_end) continue;
      inner_first_choice_[static_cast<std::size_t>(cone[at])] = solver.variable();
      for (std::size_t i = 1; i < info.alternatives.size(); ++i) solver.variable();
      for (const Alternative& a : info.alternatives)
        for (std::size_t k = 0; k < a.size; ++k) reach(a.expansion[k]);
    }
    for (NameId id : list) solver.clause({positive(inner_reached_[static_cast<std::size_t>(id)])});
    for (NameId id : cone) {
      const std::size_t n = static_cast<std::size_t>(id);
      const NameInfo& info = index_.name(id);
      const int reached = inner_reached_[n];
      if (info.askable_at_end) {
        // An askable name within the inner flattening must be within the outer one.
        if (reached_[n] == kNone)
          solver.clause({negative(reached)});
        else
          solver.clause({negative(reached), positive(reached_[n])});
        continue;
      }
      std::vector<int> some{negative(reached)};
      for (std::size_t i = 0; i < info.alternatives.size(); ++i) {
        const int choice = inner_first_choice_[n] + static_cast<int>(i);
        some.push_back(positive(choice));
        const Alternative& a = info.alternatives[i];
        for (std::size_t k = 0; k < a.size; ++k)
          solver.clause({negative(choice),
                         positive(inner_reached_[static_cast<std::size_t>(a.expansion[k])])});
      }
      solver.clause(some);
    }
  }

  // By name: whether the assignment found reaches it, of the variables `reached`.
  std::vector<char> example(const std::vector<int>& reached) const {
    std::vector<char> out(reached.size(), 0);
    for (std::size_t n = 0; n < reached.size(); ++n)
      out[n] = reached[n] != kNone && solver.holds(reached[n]) ? 1 : 0;
    return out;
  }
  const std::vector<int>& inner_reached() const { return inner_reached_; }
  const std::vector<int>& outer_reached() const { return reached_; }

  ClauseSolver solver;

 private:
  // The names the outer list's passes may hold, and whether each comes up at more than one pass.
  void mark_passes(std::span<const NameId> list) {
    std::vector<NameId> pass;
    for (NameId id : list) {
      const std::size_t n = static_cast<std::size_t>(id);
      root_[n] = 1;
      if (pass_[n] == 0) continue;
      pass_[n] = 0;
      pass.push_back(id);
    }
    cone_ = pass;
    std::vector<char> in_cone(index_.names.size(), 0);
    for (NameId id : pass) in_cone[static_cast<std::size_t>(id)] = 1;
    for (int depth = 1; !pass.empty(); ++depth) {
      std::vector<NameId> next;
      for (NameId id : pass) {
        if (index_.name(id).askable_at_end) continue;
        for (const Alternative& a : index_.name(id).alternatives) {
          for (std::size_t k = 0; k < a.size; ++k) {
            const NameId c = a.expansion[k];
            const std::size_t m = static_cast<std::size_t>(c);
            if (index_.name(c).askable_at_end) {
              if (in_cone[m] == 0) {
                in_cone[m] = 1;
                cone_.push_back(c);
              }
              continue;
            }
            if (pass_[m] == depth) continue;
            if (pass_[m] != kNone) passes_[m] = 2;
            pass_[m] = depth;
            next.push_back(c);
            if (in_cone[m] == 0) {
              in_cone[m] = 1;
              cone_.push_back(c);
            }
          }
        }
      }
      pass = std::move(next);
    }
  }

  // A reached name chooses at least one alternative, exactly one when it comes up at one pass
  // only; a chosen alternative's names are reached, and support the names it leads to.
  void choices_of_outer(NameId id) {
    const std::size_t n = static_cast<std::size_t>(id);
    const NameInfo& info = index_.name(id);
    if (info.askable_at_end) return;
    const std::size_t count = info.alternatives.size();
    std::vector<int> some{negative(reached_[n])};
    for (std::size_t i = 0; i < count; ++i) {
      const int choice = first_choice_[n] + static_cast<int>(i);
      some.push_back(positive(choice));
      solver.clause({negative(choice), positive(reached_[n])});
      const Alternative& a = info.alternatives[i];
      for (std::size_t k = 0; k < a.size; ++k) {
        const std::size_t m = static_cast<std::size_t>(a.expansion[k]);
        solver.clause({negative(choice), positive(reached_[m])});
        support_[m].push_back(positive(choice));
      }
    }
    solver.clause(some);
    if (passes_[n] > 1 || count > kPairwiseChoices) return;
    for (std::size_t i = 0; i < count; ++i)
      for (std::size_t j = i + 1; j < count; ++j)
        solver.clause({negative(first_choice_[n] + static_cast<int>(i)),
                       negative(first_choice_[n] + static_cast<int>(j))});
  }

  const RuleIndex& index_;
  std::vector<int> reached_;               // by name: the outer variable, kNone outside the cone
  std::vector<int> first_choice_;          // by name: the outer variable of its first alternative
  std::vector<int> inner_reached_;         // by name: the inner variable
  std::vector<int> inner_first_choice_;    // by name
  std::vector<int> pass_;                  // by name: the last pass it came up at
  std::vector<int> passes_;                // by name: 2 once it came up at a second pass
  std::vector<char> root_;                 // by name: a condition of the outer list
  std::vector<std::vector<int>> support_;  // by name: the outer choices that lead to it
  std::vector<NameId> cone_;               // the outer list's names, each once
};

}  // namespace

Nesting may_lie_within(const RuleIndex& index, std::span<const NameId> inner,
                       std::span<const NameId> outer, std::uint64_t conflicts) {
  Clauses clauses(index);
  clauses.outer(outer);
  clauses.inner(inner);
  Nesting out;
  out.answer = clauses.solver.solve(conflicts);
  if (out.answer == Satisfiable::kYes) {
    out.inner_names = clauses.example(clauses.inner_reached());
    out.outer_names = clauses.example(clauses.outer_reached());
  }
  return out;
}

}  // namespace qorm::verification
