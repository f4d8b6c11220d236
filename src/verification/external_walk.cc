// The external-inconsistency walk: rules taken condition by condition, runs a stretch at a time.
#include "verification/external_walk.h"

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
      marked_from_(cycles.places(), 0) {}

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
  if (finds(w, frame.target)) record(-1, 0, 0, rule(frame.rule).no);
  const bool negated = index_.name(w).rest >= 0;
  descend(cycles_.entered_by(w), negated ? index_.name(frame.target).negation : frame.target);
}

// The top frame goes down into `name` with `target`: along its run, or into its rules one by one
// where the walk may turn off there.
void ExternalWalk::descend(NameId name, NameId target) {
  if (!cycles_.may_lead_back(name, root_key_)) return;
  const int run = cycles_.run_of(name);
  if (run >= 0) {
    const std::size_t place = cycles_.place_of(name);
    if (on_chain(run, place)) return;
    if (!cycles_.turns_at(run, place)) {
      go_along(run, place, target);
      return;
    }
  } else if (visited_[static_cast<std::size_t>(name)] != 0) {
    return;
  }
  mark(name);
  Frame& frame = frames_.back();
  frame.descent = name;
  frame.next_rule = 0;
  frame.descent_target = target;
}

// Enters the run at `at` with `target` and goes along it as far as the walk would without a
// choice: up to the first place marked on the chain, or to one where it may turn off, which it
// enters next, or to the end of the run, past which the name its last way on leads to is entered
// next.
void ExternalWalk::go_along(int run, std::size_t at, NameId target) {
  const std::span<const KeyCycles::Step> steps = cycles_.run(run);
  const std::size_t marked = first_on_chain_after(run, at);
  const std::size_t end = cycles_.turn(run, at, at + 1, marked);
  const std::size_t count = end - at;
  if (!budget_.spend(1)) return;
  find_along(run, at, count, target, false);
  Frame stretch{.target = target, .run = run, .at = at, .count = count};
  const NameId last_target = after_negations(target, cycles_.negated(run, at, count));
  if (end == steps.size()) {
    stretch.onward = cycles_.entered_by(steps.back().condition);
    stretch.onward_target = last_target;
  } else if (end < marked) {
    stretch.onward = steps[end].name;
    stretch.onward_target = last_target;
  }
  mark_places(run, at, count);
  frames_.push_back(stretch);
  chain_size_ += count;
}

// Past everything below the stretch, its findings after the ways on of its places, the last
// place first.
void ExternalWalk::leave_stretch() {
  const Frame stretch = frames_.back();
  unmark_places(stretch.run, stretch.at, stretch.count);
  chain_size_ -= stretch.count;
  frames_.pop_back();
  find_along(stretch.run, stretch.at, stretch.count, stretch.target, true);
}

// The findings of the `count` places of `run` from `at`, entered with `target`: those the walk
// meets before the way on of each place, or those it meets `after`.
void ExternalWalk::find_along(int run, std::size_t at, std::size_t count, NameId target,
                              bool after) {
  const auto visit = [&](std::size_t k, const KeyCycles::Keyed& keyed) {
    if (tally_.full() || !budget_.spend(1)) return;
    if (finds(keyed.condition, after_negations(target, cycles_.negated(run, at, k))))
      record(run, at, k + 1, keyed.no);
  };
  if (after)
    cycles_.keyed_after(run, at, count, root_key_, visit);
  else
    cycles_.keyed_before(run, at, count, root_key_, visit);
}

void ExternalWalk::mark(NameId name) {
  const int run = cycles_.run_of(name);
  if (run >= 0)
    mark_places(run, cycles_.place_of(name), 1);
  else
    visited_[static_cast<std::size_t>(name)] = 1;
}

void ExternalWalk::unmark(NameId name) {
  const int run = cycles_.run_of(name);
  if (run >= 0)
    unmark_places(run, cycles_.place_of(name), 1);
  else
    visited_[static_cast<std::size_t>(name)] = 0;
}

void ExternalWalk::mark_places(int run, std::size_t at, std::size_t count) {
  const std::size_t last = cycles_.first_place(run) + at + count - 1;
  marked_.insert(last);
  marked_from_[last] = cycles_.first_place(run) + at;
}

void ExternalWalk::unmark_places(int run, std::size_t at, std::size_t count) {
  marked_.erase(cycles_.first_place(run) + at + count - 1);
}

// The stretches marked never overlap, so the first that ends at `place` or after holds it
// when it begins there or before.
bool ExternalWalk::on_chain(int run, std::size_t place) const {
  const std::size_t first = cycles_.first_place(run);
  const std::size_t last = marked_.next(first + place);
  return last < first + cycles_.run(run).size() && marked_from_[last] <= first + place;
}

// The first place of `run` after `at`, which is not on the chain, that is; the end of the run
// when there is none.
std::size_t ExternalWalk::first_on_chain_after(int run, std::size_t at) const {
  const std::size_t first = cycles_.first_place(run);
  const std::size_t end = cycles_.run(run).size();
  const std::size_t last = marked_.next(first + at);
  return last < first + end ? marked_from_[last] - first : end;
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

// A finding in the rule numbered `last_no`, entered last: the top frame's rule, or with
// `count` > 0 a rule of the last of the `count` places of `run` from `at` that the walk is at.
void ExternalWalk::record(int run, std::size_t at, std::size_t count, int last_no) {
  const std::size_t size = chain_size_ + count;
  const std::size_t kind = last_no == root_no_ ? kSelf : size == 2 ? kDirect : kIndirect;
  if (!tally_.count(kind)) return;
  budget_.spend(size);
  s_.verification.reguly_sprzeczne.add({root_no_, last_no, chain(run, at, count, last_no)});
}

// The chain from the rule entered last back to the root: `last_no` for the last of the `count`
// places of `run` from `at`, the places before it, last first, then the frames'.
facts::Ints ExternalWalk::chain(int run, std::size_t at, std::size_t count, int last_no) const {
  facts::Ints numbers;
  numbers.reserve(chain_size_ + count);
  const auto add_stretch = [&](int r, std::size_t from, std::size_t places) {
    const std::span<const KeyCycles::Step> steps = cycles_.run(r).subspan(from, places);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) numbers.push_back(step->no);
  };
  if (count > 0) {
    numbers.push_back(last_no);
    add_stretch(run, at, count - 1);
  }
  for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
    if (f->rule >= 0)
      numbers.push_back(rule(f->rule).no);
    else
      add_stretch(f->run, f->at, f->count);
  }
  return numbers;
}

}  // namespace qorm::verification
