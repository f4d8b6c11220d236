// The clause solver: two watched literals a clause, learning from the first meeting point of a
// conflict, decisions by activity with the phase each variable last had, and restarts at growing
// intervals.
#include "verification/clause_solver.h"

#include <algorithm>

namespace qorm::verification {
namespace {

// How much faster the activity of recent conflicts grows than that of older ones, and the
// conflicts before the first restart; each restart waits half as long again.
constexpr double kActivityGrowth = 1.0 / 0.95;
constexpr double kRestartGrowth = 1.5;
constexpr std::uint64_t kFirstRestart = 100;

}  // namespace

int ClauseSolver::variable() {
  const int v = static_cast<int>(value_.size());
  value_.push_back(-1);
  phase_.push_back(0);
  level_of_.push_back(0);
  reason_.push_back(-1);
  activity_.push_back(0.0);
  seen_.push_back(0);
  watches_.emplace_back();
  watches_.emplace_back();
  order_.push({0.0, v});
  return v;
}

void ClauseSolver::clause(std::span<const int> literals) {
  scratch_.assign(literals.begin(), literals.end());
  std::sort(scratch_.begin(), scratch_.end());
  scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());
  for (std::size_t i = 1; i < scratch_.size(); ++i)
    if ((scratch_[i] ^ 1) == scratch_[i - 1]) return;  // holds always
  if (scratch_.empty())
    empty_clause_ = true;
  else if (scratch_.size() == 1)
    units_.push_back(scratch_[0]);
  else
    add(scratch_);
}

// Stores a clause of two literals or more and watches its first two.
void ClauseSolver::add(std::span<const int> literals) {
  const int index = static_cast<int>(clauses_.size());
  clauses_.push_back({literals_.size(), literals.size()});
  literals_.insert(literals_.end(), literals.begin(), literals.end());
  watches_[static_cast<std::size_t>(literals[0])].push_back(index);
  watches_[static_cast<std::size_t>(literals[1])].push_back(index);
}

// 1 when the literal holds, 0 when it fails, -1 while its variable is unknown.
int ClauseSolver::value(int literal) const {
  const int v = value_[static_cast<std::size_t>(literal >> 1)];
  return v < 0 ? -1 : v ^ (literal & 1);
}

// False when the literal already fails.
bool ClauseSolver::assign(int literal, int reason) {
  const int now = value(literal);
  if (now >= 0) return now == 1;
  const std::size_t v = static_cast<std::size_t>(literal >> 1);
  value_[v] = static_cast<signed char>((literal & 1) ^ 1);
  level_of_[v] = level();
  reason_[v] = reason;
  trail_.push_back(literal);
  return true;
}

// The clause that fails, or -1 when every implication is made. A clause keeps its implied
// literal first and its other watched literal second.
int ClauseSolver::propagate() {
  while (propagated_ < trail_.size()) {
    const int failed = trail_[propagated_++] ^ 1;
    std::vector<int>& watching = watches_[static_cast<std::size_t>(failed)];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < watching.size(); ++i) {
      const int index = watching[i];
      const std::span<int> c = literals_of(index);
      if (c[0] == failed) std::swap(c[0], c[1]);
      if (value(c[0]) == 1) {
        watching[kept++] = index;
        continue;
      }
      bool moved = false;
      for (std::size_t k = 2; k < c.size(); ++k) {
        if (value(c[k]) != 0) {
          std::swap(c[1], c[k]);
          watches_[static_cast<std::size_t>(c[1])].push_back(index);
          moved = true;
          break;
        }
      }
      if (moved) continue;
      watching[kept++] = index;
      if (!assign(c[0], index)) {
        for (++i; i < watching.size(); ++i) watching[kept++] = watching[i];
        watching.resize(kept);
        return index;
      }
    }
    watching.resize(kept);
  }
  return -1;
}

void ClauseSolver::bump(int var) {
  double& a = activity_[static_cast<std::size_t>(var)];
  a += increment_;
  if (a > 1e100) {
    for (double& each : activity_) each *= 1e-100;
    increment_ *= 1e-100;
    order_ = {};
    for (std::size_t v = 0; v < value_.size(); ++v)
      if (value_[v] < 0) order_.push({activity_[v], static_cast<int>(v)});
    return;
  }
  if (value_[static_cast<std::size_t>(var)] < 0) order_.push({a, var});
}

// The learnt clause, its first literal the one it implies; returns the level to go back to.
int ClauseSolver::analyse(int conflict, std::vector<int>& learnt) {
  learnt.assign(1, 0);
  int open = 0;
  int implied = -1;
  std::size_t at = trail_.size();
  int reason = conflict;
  do {
    const std::span<int> c = literals_of(reason);
    for (std::size_t k = implied < 0 ? 0 : 1; k < c.size(); ++k) {
      const std::size_t v = static_cast<std::size_t>(c[k] >> 1);
      if (seen_[v] != 0 || level_of_[v] == 0) continue;
      seen_[v] = 1;
      bump(static_cast<int>(v));
      if (level_of_[v] == level())
        ++open;
      else
        learnt.push_back(c[k]);
    }
    while (seen_[static_cast<std::size_t>(trail_[at - 1] >> 1)] == 0) --at;
    implied = trail_[--at];
    const std::size_t v = static_cast<std::size_t>(implied >> 1);
    seen_[v] = 0;
    reason = reason_[v];
    --open;
  } while (open > 0);
  learnt[0] = implied ^ 1;
  int back = 0;
  std::size_t deepest = 1;
  for (std::size_t k = 1; k < learnt.size(); ++k) {
    const std::size_t v = static_cast<std::size_t>(learnt[k] >> 1);
    seen_[v] = 0;
    if (level_of_[v] > back) {
      back = level_of_[v];
      deepest = k;
    }
  }
  if (learnt.size() > 1) std::swap(learnt[1], learnt[deepest]);
  increment_ *= kActivityGrowth;
  return back;
}

void ClauseSolver::undo_to(int to) {
  if (level() <= to) return;
  const std::size_t start = static_cast<std::size_t>(level_starts_[static_cast<std::size_t>(to)]);
  for (std::size_t i = trail_.size(); i-- > start;) {
    const std::size_t v = static_cast<std::size_t>(trail_[i] >> 1);
    phase_[v] = value_[v];
    value_[v] = -1;
    order_.push({activity_[v], static_cast<int>(v)});
  }
  trail_.resize(start);
  level_starts_.resize(static_cast<std::size_t>(to));
  propagated_ = start;
}

// The unknown variable of highest activity, or -1 when none is left.
int ClauseSolver::pick() {
  while (!order_.empty()) {
    const auto [a, v] = order_.top();
    order_.pop();
    if (value_[static_cast<std::size_t>(v)] < 0 && a == activity_[static_cast<std::size_t>(v)])
      return v;
  }
  for (std::size_t v = 0; v < value_.size(); ++v)
    if (value_[v] < 0) return static_cast<int>(v);
  return -1;
}

Satisfiable ClauseSolver::solve(std::uint64_t conflicts) {
  conflicts_ = 0;
  if (empty_clause_) return Satisfiable::kNo;
  for (int unit : units_)
    if (!assign(unit, -1)) return Satisfiable::kNo;
  std::uint64_t restart = kFirstRestart;
  std::uint64_t since_restart = 0;
  std::vector<int> learnt;
  for (;;) {
    const int conflict = propagate();
    if (conflict >= 0) {
      if (level() == 0) return Satisfiable::kNo;
      if (++conflicts_ > conflicts) return Satisfiable::kUnknown;
      ++since_restart;
      const int back = analyse(conflict, learnt);
      undo_to(back);
      if (learnt.size() == 1) {
        assign(learnt[0], -1);
      } else {
        add(learnt);
        assign(learnt[0], static_cast<int>(clauses_.size()) - 1);
      }
      continue;
    }
    if (since_restart >= restart) {
      since_restart = 0;
      restart = static_cast<std::uint64_t>(static_cast<double>(restart) * kRestartGrowth);
      undo_to(0);
    }
    const int v = pick();
    if (v < 0) return Satisfiable::kYes;
    level_starts_.push_back(static_cast<int>(trail_.size()));
    assign(phase_[static_cast<std::size_t>(v)] == 1 ? positive(v) : negative(v), -1);
  }
}

}  // namespace qorm::verification
