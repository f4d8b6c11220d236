// The external-inconsistency walk: rules taken condition by condition, runs a stretch at a time.
#include "verification/external_walk.h"

#include <algorithm>

namespace qorm::verification {
namespace {

// The kinds of finding in the order the report lists them.
constexpr std::size_t kSelf = 0;
constexpr std::size_t kDirect = 1;
constexpr std::size_t kIndirect = 2;

}  // namespace

ExternalWalk::ExternalWalk(Session& s, const RuleIndex& index, const KeyCycles& cycles,
                           WorkBudget& budget)
    : s_(s),
      index_(index),
      cycles_(cycles),
      budget_(budget),
      visited_(index.names.size(), 0),
      marked_(cycles.runs()) {}

bool ExternalWalk::from(int root) {
  const IndexedRule& r = rule(root);
  root_key_ = cycles_.key(r.conclusion);
  if (!cycles_.on_cycle(root_key_)) return budget_.spend(1);
  root_no_ = r.no;
  mark(r.conclusion);
  frames_.push_back({.rule = root, .target = r.conclusion});
  chain_size_ = 1;
  while (!frames_.empty()) {
    next();
    if (budget_.spent() || tally_.full()) return false;
  }
  unmark(r.conclusion);
  return true;
}

void ExternalWalk::next() {
  Frame& frame = frames_.back();
  if (frame.descent >= 0) {
    const std::vector<int>& rules = index_.name(frame.descent).rules;
    if (frame.next_rule < rules.size()) {
      frames_.push_back({.rule = rules[frame.next_rule++], .target = frame.descent_target});
      ++chain_size_;
      return;
    }
    unmark(frame.descent);
    frame.descent = -1;
  }
  if (frame.rule < 0) {
    if (frame.onward >= 0) {
      const NameId onward = frame.onward;
      frame.onward = -1;
      descend(onward, frame.onward_target);
    } else {
      leave_stretch();
    }
    return;
  }
  const std::vector<NameId>& conditions = rule(frame.rule).conditions;
  if (frame.next_condition == conditions.size()) {
    frames_.pop_back();
    --chain_size_;
    return;
  }
  if (!budget_.spend(1)) return;
  const NameId w = conditions[frame.next_condition++];
  if (finds(w, frame.target)) record(-1, 0, 0);
  const bool negated = index_.name(w).rest >= 0;
  descend(cycles_.entered_by(w), negated ? index_.name(frame.target).negation : frame.target);
}

// The top frame goes down into `name` with `target`: along its run, or into its rules one by one.
void ExternalWalk::descend(NameId name, NameId target) {
  if (!cycles_.may_lead_back(name, root_key_)) return;
  const int run = cycles_.run_of(name);
  if (run >= 0) {
    if (!on_chain(run, cycles_.place_of(name))) go_along(run, cycles_.place_of(name), target);
    return;
  }
  if (visited_[static_cast<std::size_t>(name)] != 0) return;
  mark(name);
  Frame& frame = frames_.back();
  frame.descent = name;
  frame.next_rule = 0;
  frame.descent_target = target;
}

// Enters the run at `at` with `target` and goes along it as far as the walk would: up to the
// first place marked on the chain, or to its end, past which the name its last condition leads to
// is entered next.
void ExternalWalk::go_along(int run, std::size_t at, NameId target) {
  const std::span<const KeyCycles::Step> steps = cycles_.run(run);
  std::size_t count = steps.size() - at;
  for (const Marked& m : marked_[static_cast<std::size_t>(run)])
    if (m.at > at) count = std::min(count, m.at - at);
  if (!budget_.spend(1)) return;
  cycles_.keyed(run, at, count, root_key_, [&](std::size_t k) {
    if (tally_.full() || !budget_.spend(1)) return;
    if (finds(steps[at + k].condition, after_negations(target, cycles_.negated(run, at, k))))
      record(run, at, k + 1);
  });
  Frame stretch{.run = run, .at = at, .count = count};
  if (at + count == steps.size()) {
    stretch.onward = cycles_.entered_by(steps.back().condition);
    stretch.onward_target = after_negations(target, cycles_.negated(run, at, count));
  }
  marked_[static_cast<std::size_t>(run)].push_back({at, count});
  frames_.push_back(stretch);
  chain_size_ += count;
}

void ExternalWalk::leave_stretch() {
  marked_[static_cast<std::size_t>(frames_.back().run)].pop_back();
  chain_size_ -= frames_.back().count;
  frames_.pop_back();
}

void ExternalWalk::mark(NameId name) {
  const int run = cycles_.run_of(name);
  if (run >= 0)
    marked_[static_cast<std::size_t>(run)].push_back({cycles_.place_of(name), 1});
  else
    visited_[static_cast<std::size_t>(name)] = 1;
}

void ExternalWalk::unmark(NameId name) {
  const int run = cycles_.run_of(name);
  if (run >= 0)
    marked_[static_cast<std::size_t>(run)].pop_back();
  else
    visited_[static_cast<std::size_t>(name)] = 0;
}

bool ExternalWalk::on_chain(int run, std::size_t place) const {
  for (const Marked& m : marked_[static_cast<std::size_t>(run)])
    if (place >= m.at && place - m.at < m.count) return true;
  return false;
}

// The target after `negations` descents through conditions beginning with "n": a name with more
// than one leading "n" loses one at each, and from then on the target and its negation take
// turns.
NameId ExternalWalk::after_negations(NameId target, std::size_t negations) const {
  const auto many_ns = [&](NameId t) {
    const NameId rest = index_.name(t).rest;
    return rest >= 0 && index_.name(rest).rest >= 0;
  };
  for (; negations > 0 && many_ns(target); --negations) target = index_.name(target).negation;
  return negations % 2 == 0 ? target : index_.name(target).negation;
}

// Whether `condition` is the target or its negation.
bool ExternalWalk::finds(NameId condition, NameId target) const {
  return condition == target || index_.name(condition).rest == target ||
         index_.name(target).rest == condition;
}

// A finding in the rule entered last: the top frame's rule, or with `count` > 0 the last of the
// `count` places of `run` from `at` that the walk is going along.
void ExternalWalk::record(int run, std::size_t at, std::size_t count) {
  const std::size_t size = chain_size_ + count;
  const int last_no =
      count > 0 ? cycles_.run(run)[at + count - 1].no : rule(frames_.back().rule).no;
  const std::size_t kind = last_no == root_no_ ? kSelf : size == 2 ? kDirect : kIndirect;
  if (!tally_.count(kind)) return;
  budget_.spend(size);
  s_.verification.reguly_sprzeczne.add({root_no_, last_no, chain(run, at, count)});
}

// The chain from the rule entered last back to the root: the `count` places of `run` from `at`,
// last first, then the frames'.
facts::Ints ExternalWalk::chain(int run, std::size_t at, std::size_t count) const {
  facts::Ints numbers;
  numbers.reserve(chain_size_ + count);
  const auto add_stretch = [&](int r, std::size_t from, std::size_t places) {
    const std::span<const KeyCycles::Step> steps = cycles_.run(r).subspan(from, places);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) numbers.push_back(step->no);
  };
  if (count > 0) add_stretch(run, at, count);
  for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
    if (f->rule >= 0)
      numbers.push_back(rule(f->rule).no);
    else
      add_stretch(f->run, f->at, f->count);
  }
  return numbers;
}

}  // namespace qorm::verification
