// ClauseSolver: a small conflict-learning satisfiability search over clauses of literals, for
// the questions of the verification tests that come down to one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <queue>
#include <span>
#include <utility>
#include <vector>

namespace qorm::verification {

// A literal is a variable with a sign: 2 * variable for the variable, 2 * variable + 1 for its
// negation.
inline int positive(int variable) { return 2 * variable; }
inline int negative(int variable) { return 2 * variable + 1; }

enum class Satisfiable {
  kYes,
  kNo,
  kUnknown,  // the search reached its limit of conflicts
};

// Variables and clauses are added first, then solve() is called once. The search learns a clause
// at every conflict, from the first point where the conflict's implications meet, and goes back
// to where that clause decides; it picks the variable most often in recent conflicts.
class ClauseSolver {
 public:
  int variable();
  // A clause that holds when any of its literals holds. Literals may repeat; an empty clause
  // can never hold.
  void clause(std::span<const int> literals);
  void clause(std::initializer_list<int> literals) {
    clause(std::span<const int>(literals.begin(), literals.size()));
  }
  // `conflicts` bounds the work: each conflict costs at most a pass over the assignment.
  Satisfiable solve(std::uint64_t conflicts);
  // After solve() answered kYes: the variable's value in the assignment found.
  bool holds(int variable) const { return value_[static_cast<std::size_t>(variable)] == 1; }
  // How many conflicts the last solve() went through.
  std::uint64_t conflicts() const { return conflicts_; }

 private:
  int value(int literal) const;
  bool assign(int literal, int reason);
  int propagate();
  int analyse(int conflict, std::vector<int>& learnt);
  void undo_to(int level);
  void bump(int var);
  int pick();
  int level() const { return static_cast<int>(level_starts_.size()); }
  void add(std::span<const int> literals);
  std::span<int> literals_of(int clause) {
    const Stored& c = clauses_[static_cast<std::size_t>(clause)];
    return {literals_.data() + c.start, c.size};
  }

  // The clauses of two literals or more, each a stretch of `literals_`.
  struct Stored {
    std::size_t start = 0;
    std::size_t size = 0;
  };
  std::vector<Stored> clauses_;
  std::vector<int> literals_;
  std::vector<int> scratch_;
  std::vector<std::vector<int>> watches_;  // by literal: clauses that watch it
  std::vector<int> units_;
  bool empty_clause_ = false;
  std::vector<signed char> value_;  // by variable: -1 unknown, 0 false, 1 true
  std::vector<signed char> phase_;  // by variable: the value it last had
  std::vector<int> level_of_;
  std::vector<int> reason_;  // by variable: the clause that implied it, -1 for a decision
  std::vector<int> trail_;
  std::vector<int> level_starts_;
  std::size_t propagated_ = 0;
  std::vector<double> activity_;
  double increment_ = 1.0;
  std::priority_queue<std::pair<double, int>> order_;
  std::vector<char> seen_;
  std::uint64_t conflicts_ = 0;
};

}  // namespace qorm::verification
