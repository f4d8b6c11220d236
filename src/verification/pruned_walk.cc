// The pruned walk: a stack of passes, each choosing its conditions' alternatives one position
// after another, so that a filter can rule out a choice before the positions after it are tried.
#include "verification/pruned_walk.h"

#include <algorithm>

namespace qorm::verification {

PrunedWalk::PrunedWalk(const RuleIndex& index, WorkBudget& budget, std::uint64_t& steps,
                       std::uint64_t step_limit)
    : index_(index),
      budget_(budget),
      steps_(steps),
      step_limit_(step_limit),
      names_(index.marks_size()),
      classes_(index.marks_size()) {}

const Alternative& PrunedWalk::chosen(const Pass& p, std::size_t i) const {
  return index_.name(p.list[i]).alternatives[p.choice[i]];
}

bool PrunedWalk::expandable(const std::vector<NameId>& list) const {
  return std::none_of(list.begin(), list.end(),
                      [&](NameId id) { return index_.name(id).alternatives.empty(); });
}

bool PrunedWalk::complete(const std::vector<NameId>& list) const {
  return std::all_of(list.begin(), list.end(),
                     [&](NameId id) { return index_.name(id).askable_at_end; });
}

// The expansions chosen at positions before `through`, then the conditions from it on.
const std::vector<NameId>& PrunedWalk::frontier(const Pass& p, std::size_t through) {
  frontier_.clear();
  for (std::size_t i = 0; i < through; ++i) {
    const Alternative& a = chosen(p, i);
    frontier_.insert(frontier_.end(), a.expansion, a.expansion + a.size);
  }
  frontier_.insert(frontier_.end(), p.list.begin() + static_cast<std::ptrdiff_t>(through),
                   p.list.end());
  return frontier_;
}

// As splaszcz joins a pass: last condition first, each name kept at its last occurrence.
std::vector<NameId> PrunedWalk::joined(const Pass& p) {
  names_.clear();
  std::vector<NameId> reversed;
  for (std::size_t i = 0; i < p.list.size(); ++i) {
    const Alternative& a = chosen(p, i);
    for (std::size_t k = a.size; k-- > 0;)
      if (names_.mark(static_cast<std::size_t>(a.expansion[k]))) reversed.push_back(a.expansion[k]);
  }
  return {reversed.rbegin(), reversed.rend()};
}

// The rules used as splaszcz gathers them: every pass's choices in list order, oldest pass
// first, each number once at its earliest gathering, most recent first.
void PrunedWalk::make_flattening(std::vector<NameId> list) {
  classes_.clear();
  facts::Ints first_uses;
  for (const Pass& p : passes_)
    for (std::size_t i = 0; i < p.list.size(); ++i) {
      const Alternative& a = chosen(p, i);
      if (classes_.mark(static_cast<std::size_t>(a.rule_class))) first_uses.push_back(a.number);
    }
  flattening_.used.assign(first_uses.rbegin(), first_uses.rend());
  flattening_.flat = std::move(list);
}

// The next choice after the one at the top pass's position `fixed` (or after its last position,
// when every position is fixed): later positions start again from their first alternative.
bool PrunedWalk::advance() {
  while (!passes_.empty()) {
    Pass& p = passes_.back();
    for (std::size_t i = std::min(p.fixed + 1, p.list.size()); i-- > 0;) {
      if (p.choice[i] + 1 < index_.name(p.list[i]).alternatives.size()) {
        ++p.choice[i];
        std::fill(p.choice.begin() + static_cast<std::ptrdiff_t>(i) + 1, p.choice.end(), 0);
        p.fixed = i;
        return true;
      }
    }
    passes_.pop_back();
  }
  return false;
}

WalkEnd PrunedWalk::run(std::span<const NameId> conditions, const FrontierFilter& skip,
                        const FlatteningVisitor& visit) {
  std::vector<NameId> start(conditions.begin(), conditions.end());
  if (!expandable(start) || skip(start)) return WalkEnd::kDone;
  passes_.clear();
  passes_.push_back({.list = std::move(start), .choice = {}, .fixed = 0});
  passes_.back().choice.assign(passes_.back().list.size(), 0);
  for (;;) {
    Pass& p = passes_.back();
    if (++steps_ > step_limit_) return WalkEnd::kOverLimit;
    if (!budget_.spend(1 + p.list.size())) return WalkEnd::kOverBudget;
    bool next = false;
    if (p.fixed < p.list.size()) {
      // The choice at position `fixed` is let through unless what may follow is ruled out.
      if (skip(frontier(p, p.fixed + 1)))
        next = true;
      else
        ++p.fixed;
    } else {
      std::vector<NameId> list = joined(p);
      if (complete(list)) {
        make_flattening(std::move(list));
        budget_.flattened();
        if (visit(flattening_)) return WalkEnd::kAccepted;
        next = true;
      } else if (!expandable(list) || skip(list)) {
        next = true;
      } else {
        Pass deeper{.list = std::move(list), .choice = {}, .fixed = 0};
        deeper.choice.assign(deeper.list.size(), 0);
        passes_.push_back(std::move(deeper));
      }
    }
    if (next && !advance()) return WalkEnd::kDone;
  }
}

}  // namespace qorm::verification
