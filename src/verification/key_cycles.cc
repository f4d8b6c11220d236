// The strongly connected components of the graph of keys, and the runs of forced names.
#include "verification/key_cycles.h"

namespace qorm::verification {
KeyCycles::KeyCycles(const RuleIndex& index) : index_(index) {
  std::vector<std::vector<NameId>> edges(index.names.size());
  for (const IndexedRule& r : index.rules)
    for (NameId c : r.conditions)
      edges[static_cast<std::size_t>(key(r.conclusion))].push_back(key(c));
  components_ = strongly_connected(edges);

  // By forced name: the one condition by which the walk goes on from its rule.
  std::vector<NameId> onward(index.names.size(), -1);
  for (const NameInfo& n : index.names) {
    if (n.rules.size() != 1 || !on_cycle(n.key)) continue;
    const IndexedRule& r = index.rules[static_cast<std::size_t>(n.rules.front())];
    std::size_t inside = 0;
    for (NameId c : r.conditions) {
      if (!may_lead_back(c, n.key)) continue;
      ++inside;
      onward[static_cast<std::size_t>(n.self)] = c;
    }
    if (inside != 1) onward[static_cast<std::size_t>(n.self)] = -1;
  }
  string_runs(onward);
}

NameId KeyCycles::entered_by(NameId condition) const {
  const NameId rest = index_.name(condition).rest;
  return rest >= 0 ? rest : condition;
}

bool KeyCycles::on_cycle(NameId root_key) const { return components_.on_cycle(root_key); }

bool KeyCycles::may_lead_back(NameId name, NameId root_key) const {
  return components_.together(key(name), root_key);
}

std::span<const KeyCycles::Step> KeyCycles::run(int run) const {
  const Run& r = runs_[static_cast<std::size_t>(run)];
  return {steps_.data() + r.begin, r.length};
}

std::size_t KeyCycles::negated(int run, std::size_t from, std::size_t count) const {
  const Run& r = runs_[static_cast<std::size_t>(run)];
  return negated_before_[r.negations + from + count] - negated_before_[r.negations + from];
}

// The runs start where no forced name leads; what is left then lies on rings of forced names that
// nothing leads into from outside, each strung from any of its names.
void KeyCycles::string_runs(const std::vector<NameId>& onward) {
  const std::size_t names = onward.size();
  std::vector<NameId> next(names, -1);
  std::vector<char> led_to(names, 0);
  for (std::size_t x = 0; x < names; ++x) {
    if (onward[x] < 0) continue;
    next[x] = entered_by(onward[x]);
    led_to[static_cast<std::size_t>(next[x])] = 1;
  }
  run_of_.assign(names, -1);
  place_of_.assign(names, 0);
  for (std::size_t x = 0; x < names; ++x)
    if (onward[x] >= 0 && led_to[x] == 0) add_run(static_cast<NameId>(x), onward, next);
  for (std::size_t x = 0; x < names; ++x)
    if (onward[x] >= 0 && run_of_[x] < 0) add_run(static_cast<NameId>(x), onward, next);
  std::sort(keyed_.begin(), keyed_.end());
}

// A run from `first` through the names each leads to, up to a name that is not forced or already
// stands on a run.
void KeyCycles::add_run(NameId first, const std::vector<NameId>& onward,
                        const std::vector<NameId>& next) {
  Run run{.begin = steps_.size(), .negations = negated_before_.size()};
  const int id = static_cast<int>(runs_.size());
  std::size_t negated = 0;
  for (NameId x = first; x >= 0 && onward[static_cast<std::size_t>(x)] >= 0 &&
                         run_of_[static_cast<std::size_t>(x)] < 0;
       x = next[static_cast<std::size_t>(x)]) {
    run_of_[static_cast<std::size_t>(x)] = id;
    place_of_[static_cast<std::size_t>(x)] = run.length++;
    const int rule = index_.name(x).rules.front();
    const NameId condition = onward[static_cast<std::size_t>(x)];
    keyed_.emplace_back(id, key(condition), run.length - 1);
    steps_.push_back({.rule = rule,
                      .no = index_.rules[static_cast<std::size_t>(rule)].no,
                      .condition = condition});
    negated_before_.push_back(negated);
    if (index_.name(condition).rest >= 0) ++negated;
  }
  negated_before_.push_back(negated);
  runs_.push_back(run);
}

}  // namespace qorm::verification
