// The strongly connected components of the graph of keys, the ways on and the runs of places.
#include "verification/key_cycles.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace qorm::verification {

KeyCycles::KeyCycles(const RuleIndex& index) : index_(index) {
  std::vector<std::vector<NameId>> edges(index.names.size());
  for (const IndexedRule& r : index.rules)
    for (NameId c : r.conditions)
      edges[static_cast<std::size_t>(key(r.conclusion))].push_back(key(c));
  components_ = strongly_connected(edges);

  const std::vector<std::vector<Inside>> inside = inside_conditions();
  const std::vector<int> way = ways_on(inside);
  string_runs(inside, way);
  list_the_rest(inside, way);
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

std::size_t KeyCycles::turn(int run, std::size_t at, std::size_t from, std::size_t to) const {
  const std::size_t first = first_place(run);
  return turns_.find(first + from, first + to, at) - first;
}

std::pair<std::vector<KeyCycles::Keyed>::const_iterator,
          std::vector<KeyCycles::Keyed>::const_iterator>
KeyCycles::keyed_range(const KeyedList& list, int run, NameId key, std::size_t from,
                       std::size_t count) {
  const auto of_key = list.keyed.begin();
  const auto before = [](const Keyed& k, const std::pair<int, std::size_t>& at) {
    return std::make_pair(k.run, k.place) < at;
  };
  const auto key_end =
      of_key + static_cast<std::ptrdiff_t>(list.first_of_key[static_cast<std::size_t>(key) + 1]);
  const auto begin = std::lower_bound(
      of_key + static_cast<std::ptrdiff_t>(list.first_of_key[static_cast<std::size_t>(key)]),
      key_end, std::make_pair(run, from), before);
  return {begin, std::lower_bound(begin, key_end, std::make_pair(run, from + count), before)};
}

void KeyCycles::KeyedList::sort(std::size_t keys) {
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return std::make_tuple(a.key, a.run, a.place) < std::make_tuple(b.key, b.run, b.place);
  });
  first_of_key.assign(keys + 1, 0);
  for (const Keyed& k : keyed) ++first_of_key[static_cast<std::size_t>(k.key) + 1];
  for (std::size_t key = 0; key < keys; ++key) first_of_key[key + 1] += first_of_key[key];
}

// By name on a cycle: its inside conditions, its rules in order and each rule's in order.
std::vector<std::vector<KeyCycles::Inside>> KeyCycles::inside_conditions() const {
  std::vector<std::vector<Inside>> inside(index_.names.size());
  for (const NameInfo& n : index_.names) {
    if (!on_cycle(n.key)) continue;
    for (int rule : n.rules)
      for (NameId c : index_.rules[static_cast<std::size_t>(rule)].conditions)
        if (may_lead_back(c, n.key))
          inside[static_cast<std::size_t>(n.self)].push_back({.rule = rule, .condition = c});
  }
  for (const NameInfo& n : index_.names)
    for (Inside& c : inside[static_cast<std::size_t>(n.self)]) {
      const NameId entered = entered_by(c.condition);
      c.leads_on = entered != n.self && !inside[static_cast<std::size_t>(entered)].empty();
    }
  return inside;
}

// By name, the index among its inside conditions of its way on, -1 when none leads on. The names
// are met depth first, each condition that leads on in walk order; the way on of a name is the
// first by which a name is met, or its first that leads on when all lead to names met before.
std::vector<int> KeyCycles::ways_on(const std::vector<std::vector<Inside>>& inside) const {
  const std::size_t names = inside.size();
  std::vector<int> way(names, -1);
  std::vector<char> met(names, 0);
  std::vector<std::pair<NameId, std::size_t>> stack;  // a name and its next inside condition
  for (std::size_t first = 0; first < names; ++first) {
    if (met[first] != 0 || inside[first].empty()) continue;
    met[first] = 1;
    stack.emplace_back(static_cast<NameId>(first), 0);
    while (!stack.empty()) {
      const auto [name, next] = stack.back();
      const std::vector<Inside>& conditions = inside[static_cast<std::size_t>(name)];
      if (next == conditions.size()) {
        stack.pop_back();
        continue;
      }
      ++stack.back().second;
      if (!conditions[next].leads_on) continue;
      const NameId entered = entered_by(conditions[next].condition);
      if (met[static_cast<std::size_t>(entered)] != 0) continue;
      met[static_cast<std::size_t>(entered)] = 1;
      int& name_way = way[static_cast<std::size_t>(name)];
      if (name_way < 0) name_way = static_cast<int>(next);
      stack.emplace_back(entered, 0);
    }
  }
  for (std::size_t x = 0; x < names; ++x)
    for (std::size_t i = 0; way[x] < 0 && i < inside[x].size(); ++i)
      if (inside[x][i].leads_on) way[x] = static_cast<int>(i);
  return way;
}

// The runs start where no way on leads; what is left then lies on rings of places that nothing
// leads into from outside, each strung from any of its names.
void KeyCycles::string_runs(const std::vector<std::vector<Inside>>& inside,
                            const std::vector<int>& way) {
  const std::size_t names = inside.size();
  std::vector<NameId> next(names, -1);
  std::vector<char> led_to(names, 0);
  for (std::size_t x = 0; x < names; ++x) {
    if (way[x] < 0) continue;
    next[x] = entered_by(inside[x][static_cast<std::size_t>(way[x])].condition);
    led_to[static_cast<std::size_t>(next[x])] = 1;
  }
  run_of_.assign(names, -1);
  place_of_.assign(names, 0);
  for (std::size_t x = 0; x < names; ++x)
    if (way[x] >= 0 && led_to[x] == 0) add_run(static_cast<NameId>(x), inside, way, next);
  for (std::size_t x = 0; x < names; ++x)
    if (way[x] >= 0 && run_of_[x] < 0) add_run(static_cast<NameId>(x), inside, way, next);
}

// A run from `first` through the names each way on leads to, up to a name that is no place or
// already stands on a run.
void KeyCycles::add_run(NameId first, const std::vector<std::vector<Inside>>& inside,
                        const std::vector<int>& way, const std::vector<NameId>& next) {
  Run run{.begin = steps_.size(), .negations = negated_before_.size()};
  const int id = static_cast<int>(runs_.size());
  std::size_t negated = 0;
  for (NameId x = first;
       x >= 0 && way[static_cast<std::size_t>(x)] >= 0 && run_of_[static_cast<std::size_t>(x)] < 0;
       x = next[static_cast<std::size_t>(x)]) {
    const std::size_t at = static_cast<std::size_t>(x);
    run_of_[at] = id;
    place_of_[at] = run.length++;
    const Inside& on = inside[at][static_cast<std::size_t>(way[at])];
    steps_.push_back({.name = x,
                      .rule = on.rule,
                      .no = index_.rules[static_cast<std::size_t>(on.rule)].no,
                      .condition = on.condition});
    negated_before_.push_back(negated);
    if (index_.name(on.condition).rest >= 0) ++negated;
  }
  negated_before_.push_back(negated);
  runs_.push_back(run);
}

// The conditions of each place that may be findings, before and after its way on, and where a
// stretch may turn off.
void KeyCycles::list_the_rest(const std::vector<std::vector<Inside>>& inside,
                              const std::vector<int>& way) {
  std::vector<std::size_t> turns(steps_.size(), std::numeric_limits<std::size_t>::max());
  for (std::size_t id = 0; id < runs_.size(); ++id) {
    const int run = static_cast<int>(id);
    for (std::size_t place = 0; place < runs_[id].length; ++place) {
      const std::size_t x = static_cast<std::size_t>(steps_[runs_[id].begin + place].name);
      std::size_t& turn = turns[runs_[id].begin + place];
      for (std::size_t i = 0; i < inside[x].size(); ++i) {
        const Inside& c = inside[x][i];
        const Keyed keyed{.run = run,
                          .key = key(c.condition),
                          .place = place,
                          .no = index_.rules[static_cast<std::size_t>(c.rule)].no,
                          .condition = c.condition};
        (i <= static_cast<std::size_t>(way[x]) ? before_ : after_).keyed.push_back(keyed);
        if (!c.leads_on || i == static_cast<std::size_t>(way[x])) continue;
        const NameId entered = entered_by(c.condition);
        const bool earlier = run_of(entered) == run && place_of(entered) < place;
        turn = std::min(turn, earlier ? place_of(entered) + 1 : 0);
      }
    }
  }
  turns_ = FirstAtMost(turns);
  before_.sort(index_.names.size());
  after_.sort(index_.names.size());
}

}  // namespace qorm::verification
