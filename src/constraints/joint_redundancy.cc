// The joint redundancy search over the flattenings of every rule.
#include "constraints/joint_redundancy.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "constraints/constraint_index.h"
#include "constraints/flattening_counts.h"
#include "constraints/list_operations.h"
#include "constraints/single_flattenings.h"
#include "store/report.h"
#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::constraints {
namespace {

using verification::Flattening;
using verification::FlatteningEnd;
using verification::WorkBudget;

// A flattening of a rule, by the rule's position and the flattening's place among its own.
struct Place {
  int rule = 0;
  int flattening = 0;
  auto operator<=>(const Place&) const = default;
};

// The flattenings a group collects: lists, rules and rules used, position by position.
struct Collection {
  Lists<NameId> lists;
  facts::Ints rules;
  std::vector<const Flattening*> flattenings;
};

class Search {
 public:
  Search(Session& s, const Twin& twin, WorkBudget& budget, const JointRedundancyLimits& limits)
      : s_(s),
        twin_(twin),
        index_(verification::current_index(s)),
        constraints_(build_constraint_index(index_, s.store.*twin.constraints)),
        budget_(budget),
        limits_(limits) {
    (s.constraints.*twin.examined).walk([&](const facts::examined_conclusion& e) {
      examined_.insert({index_.find(e.conclusion), e.rule_no});
    });
    (s.constraints.*twin.groups).walk([&](const facts::redundant_group& g) {
      Lists<NameId> lists;
      for (const facts::Strings& l : g.conditions) lists.push_back(ids(l));
      stored_.insert({g.rule_numbers, g.constraint_no, std::move(lists)});
    });
  }

  // False when the budget was spent first. On the bounds, a conclusion whose rules have one
  // flattening between them is not flattened, and a constraint number is tried only with the
  // conclusions that may pass the group test with it: a group that fails changes nothing.
  bool run() {
    if (constraints_.rows.empty()) return true;
    bounding_ = s_.verification.flattenings.bounding;
    if (!flatten_all()) return false;
    if (bounding_ && !find_near_twins()) return false;
    for (const facts::constraint& c : constraints_.rows) {
      for (const Place& place : candidates(c.no)) {
        open(c.no, place);
        if (budget_.spent()) return false;
      }
    }
    return true;
  }

  std::size_t undecided() const { return undecided_; }

 private:
  using GroupKey = std::tuple<facts::Ints, int, Lists<NameId>>;

  std::vector<NameId> ids(const facts::Strings& names) const {
    std::vector<NameId> out;
    for (const std::string& n : names) out.push_back(index_.find(n));
    return out;
  }

  const verification::IndexedRule& rule(int position) const {
    return index_.rules[static_cast<std::size_t>(position)];
  }

  bool left_out(const verification::IndexedRule& r) const {
    return twin_.skips_disjunctive &&
           s_.store.disjunctive_rule.first_with(index_.text(r.conclusion)) != nullptr;
  }

  // Every flattening of every rule the search may take, but for the conclusions beyond the limit,
  // and for each name the flattenings that hold it.
  bool flatten_all() {
    flattenings_.resize(index_.rules.size());
    holding_.resize(index_.names.size());
    std::vector<std::size_t> walked(index_.names.size(), 0);  // by conclusion
    std::size_t kept = 0;
    const SingleFlattenings single(s_, index_);
    std::vector<char> over = beyond_limit(single);  // by conclusion
    for (std::size_t p = 0; p < index_.rules.size(); ++p) {
      const verification::IndexedRule& r = index_.rules[p];
      const std::size_t conclusion = static_cast<std::size_t>(r.conclusion);
      if (left_out(r) || over[conclusion] != 0) continue;
      if (bounding_ && alone(r.conclusion, single)) continue;
      if (bounding_ && holds_no_member(r)) {
        if (!verification::name_if_unflattenable(s_, p, budget_)) return false;
        continue;
      }
      std::vector<Flattening>& of_rule = flattenings_[p];
      bool too_many = false;
      const FlatteningEnd end =
          verification::flatten_rule(s_, p, budget_, [&](const Flattening& f) {
            if (kept == limits_.flattenings) {
              too_many = true;
              return true;
            }
            ++kept;
            ++walked[conclusion];
            of_rule.push_back(f);
            return !budget_.spend(f.flat.size() + f.used.size());
          });
      if (end == FlatteningEnd::kOverBudget || budget_.spent()) return false;
      if (too_many) {
        over[conclusion] = 1;
        ++undecided_;
        kept -= walked[conclusion];
        for (int q : index_.name(r.conclusion).rules)
          std::vector<Flattening>().swap(flattenings_[static_cast<std::size_t>(q)]);
        continue;
      }
      if (end == FlatteningEnd::kCut) verification::report_unflattenable_rule(s_, r.no);
    }
    for (std::size_t p = 0; p < flattenings_.size(); ++p)
      for (std::size_t i = 0; i < flattenings_[p].size(); ++i)
        for (NameId id : flattenings_[p][i].flat)
          holding_[static_cast<std::size_t>(id)].push_back(
              {.rule = static_cast<int>(p), .flattening = static_cast<int>(i)});
    return true;
  }

  // By conclusion: those the search leaves unexamined, counted. The conclusions whose rules all
  // end are taken by the bound on their flattenings, the least first, as long as the bounds of
  // those taken stay within the limit; the walk of the others keeps within what is left of it.
  std::vector<char> beyond_limit(const SingleFlattenings& single) {
    std::vector<char> over(index_.names.size(), 0);
    FlatteningCounts counts(s_, index_);
    std::vector<std::pair<double, NameId>> bounded;
    for (std::size_t k = 0; k < index_.names.size(); ++k) {
      const NameId conclusion = static_cast<NameId>(k);
      const std::vector<int>& rules = index_.names[k].rules;
      if (rules.empty() || left_out(rule(rules.front()))) continue;
      if (bounding_ && alone(conclusion, single)) continue;
      double bound = 0;
      bool ends = true;
      for (int p : rules) {
        const double at_most = counts.at_most(rule(p));
        ends = ends && at_most > 0;
        bound += at_most;
      }
      if (ends) bounded.emplace_back(bound, conclusion);
    }
    std::sort(bounded.begin(), bounded.end());
    double taken = 0;
    for (const auto& [bound, conclusion] : bounded) {
      taken += bound;
      if (taken <= static_cast<double>(limits_.flattenings)) continue;
      over[static_cast<std::size_t>(conclusion)] = 1;
      ++undecided_;
    }
    return over;
  }

  // Whether no flattening of the rule may hold a condition of a constraint: then it opens no
  // group and is collected into none.
  bool holds_no_member(const verification::IndexedRule& r) {
    if (reaching_.empty()) {
      std::vector<NameId> all;
      for (const std::vector<NameId>& ids : constraints_.members)
        for (NameId id : ids)
          if (id >= 0) all.push_back(id);
      reaching_ = verification::current_bounds(s_).may_reach(all);
    }
    return std::none_of(r.conditions.begin(), r.conditions.end(),
                        [&](NameId c) { return reaching_[static_cast<std::size_t>(c)] != 0; });
  }

  // Whether the rules of `conclusion` the search takes have one flattening between them: one
  // rule, whose flattening is surely single. No group of them can pass.
  bool alone(NameId conclusion, const SingleFlattenings& single) const {
    int taken = 0;
    for (int p : index_.name(conclusion).rules) {
      const verification::IndexedRule& r = rule(p);
      if (left_out(r)) continue;
      if (++taken > 1 || !single.of(r)) return false;
    }
    return true;
  }

  // The pairs (number, conclusion) whose group may pass. The first two remainders of a group
  // that passes with a constraint of two members or more are single members x1 and x2 of it, left
  // of two lists that hold the same conditions besides: neighbours, found by a sum of random
  // values over each list less one member. A number with a constraint of fewer members may pass
  // with any conclusion.
  bool find_near_twins() {
    for (const facts::constraint& c : constraints_.rows)
      if (c.conditions.size() < 2) open_numbers_.insert(c.no);
    may_pass_.assign(index_.names.size(), 0);
    const auto value = [](NameId id) {
      std::uint64_t z = static_cast<std::uint64_t>(id) + 0x9e3779b97f4a7c15ULL;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      return z ^ (z >> 31);
    };
    std::vector<NameId> names;
    std::vector<std::pair<std::uint64_t, NameId>> without;  // a list's sum less a member's value
    std::unordered_set<std::uint64_t> sums;                 // of the lists of one conclusion
    for (std::size_t k = 0; k < index_.names.size(); ++k) {
      std::size_t flattenings = 0;
      for (int p : index_.names[k].rules)
        flattenings += flattenings_[static_cast<std::size_t>(p)].size();
      if (flattenings < 2) continue;
      without.clear();
      sums.clear();
      for (int p : index_.names[k].rules)
        for (const Flattening& f : flattenings_[static_cast<std::size_t>(p)]) {
          if (!budget_.spend(1 + f.flat.size())) return false;
          names = f.flat;
          std::sort(names.begin(), names.end());
          names.erase(std::unique(names.begin(), names.end()), names.end());
          std::uint64_t sum = 0;
          for (NameId id : names) sum += value(id);
          if (!sums.insert(sum).second) continue;  // the same conditions as a list before
          for (NameId id : names)
            if (!constraints_.holders(id).empty()) without.emplace_back(sum - value(id), id);
        }
      meet_neighbours(without, k);
    }
    return true;
  }

  // Each two members left with one sum. Most sums come once: a table of where each sum comes
  // first finds the few others without sorting them all.
  void meet_neighbours(const std::vector<std::pair<std::uint64_t, NameId>>& without,
                       std::size_t k) {
    constexpr std::uint32_t kEmpty = ~std::uint32_t{0};
    std::size_t size = 1;
    while (size < 2 * without.size()) size *= 2;
    std::vector<std::uint32_t> first(size, kEmpty);  // positions in `without`
    std::vector<std::pair<std::uint64_t, NameId>> others;
    const auto slot = [&](std::uint64_t sum) {
      std::size_t at = static_cast<std::size_t>(sum) & (size - 1);
      while (first[at] != kEmpty && without[first[at]].first != sum) at = (at + 1) & (size - 1);
      return at;
    };
    for (std::size_t i = 0; i < without.size(); ++i) {
      std::uint32_t& held = first[slot(without[i].first)];
      if (held == kEmpty)
        held = static_cast<std::uint32_t>(i);
      else if (without[held].second != without[i].second)
        others.push_back(without[i]);
    }
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    for (std::size_t a = 0; a < others.size(); ++a) {
      note_neighbours(without[first[slot(others[a].first)]].second, others[a].second, k);
      for (std::size_t b = a + 1; b < others.size() && others[b].first == others[a].first; ++b)
        note_neighbours(others[a].second, others[b].second, k);
    }
  }

  // Two members left of neighbouring lists of conclusion `k`: every constraint that holds both
  // may pass with it.
  void note_neighbours(NameId x1, NameId x2, std::size_t k) {
    for (const Holding& h1 : constraints_.holders(x1))
      for (const Holding& h2 : constraints_.holders(x2))
        if (h1.constraint == h2.constraint) {
          const int no = constraints_.rows[static_cast<std::size_t>(h1.constraint)].no;
          std::vector<NameId>& conclusions = near_twins_[no];
          if (conclusions.empty() || conclusions.back() != static_cast<NameId>(k))
            conclusions.push_back(static_cast<NameId>(k));
        }
  }

  // The flattenings that hold a condition of a constraint numbered `no`, in rule and flattening
  // order; on the bounds, only those of conclusions whose group with the number may pass.
  std::vector<Place> candidates(int no) {
    std::vector<Place> out;
    const bool every = !bounding_ || open_numbers_.contains(no);
    const auto twins = near_twins_.find(no);
    if (!every && twins == near_twins_.end()) return out;
    if (!every)
      for (NameId k : twins->second) may_pass_[static_cast<std::size_t>(k)] = 1;
    for (int c : constraints_.numbered(no))
      for (NameId id : constraints_.members[static_cast<std::size_t>(c)])
        if (id >= 0) {
          const std::vector<Place>& places = holding_[static_cast<std::size_t>(id)];
          for (const Place& place : places)
            if (every || may_pass_[static_cast<std::size_t>(rule(place.rule).conclusion)] != 0)
              out.push_back(place);
        }
    if (!every)
      for (NameId k : twins->second) may_pass_[static_cast<std::size_t>(k)] = 0;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    budget_.spend(out.size());
    return out;
  }

  const Flattening& flattening(const Place& p) const {
    return flattenings_[static_cast<std::size_t>(p.rule)][static_cast<std::size_t>(p.flattening)];
  }

  // How many conditions of the constraints numbered `no` the flattening holds, each occurrence
  // in a constraint's list counted: the times the flattening is taken for that number.
  std::size_t solutions(const Flattening& f, int no) const {
    std::size_t n = 0;
    for (int c : constraints_.numbered(no))
      for (NameId id : constraints_.members[static_cast<std::size_t>(c)])
        if (id >= 0 && std::find(f.flat.begin(), f.flat.end(), id) != f.flat.end()) ++n;
    return n;
  }

  bool examined(NameId conclusion, int no) const { return examined_.contains({conclusion, no}); }

  // Each solution the opening flattening gives for the number, in turn. Whether the opening
  // rule is examined is asked once for the flattening, before its first solution.
  void open(int no, const Place& place) {
    const verification::IndexedRule& opener = rule(place.rule);
    if (examined(opener.conclusion, opener.no)) return;
    const std::size_t n = solutions(flattening(place), no);
    for (std::size_t i = 0; i < n && !budget_.spent(); ++i) try_group(no, opener);
  }

  // Every flattening of a rule of the conclusion that holds a condition of the number, as many
  // times as it holds one.
  Collection collect(int no, NameId conclusion) {
    Collection c;
    for (int p : index_.name(conclusion).rules) {
      const verification::IndexedRule& r = rule(p);
      if (examined(conclusion, r.no)) continue;
      for (const Flattening& f : flattenings_[static_cast<std::size_t>(p)]) {
        const std::size_t n = solutions(f, no);
        budget_.spend(1 + n * f.flat.size());
        for (std::size_t i = 0; i < n; ++i) {
          c.lists.push_back(f.flat);
          c.rules.push_back(r.no);
          c.flattenings.push_back(&f);
        }
      }
    }
    return c;
  }

  void try_group(int no, const verification::IndexedRule& opener) {
    // The same number and conclusion collect the same group until a group is stored; a group
    // once tested gives nothing new.
    if (!tried_.insert({no, opener.conclusion}).second) return;
    Collection c = collect(no, opener.conclusion);
    Lists<NameId> constraint_lists;
    for (int p : constraints_.numbered(no))
      constraint_lists.push_back(constraints_.members[static_cast<std::size_t>(p)]);
    if (!group_passes(c.lists, constraint_lists)) return;
    if (!stored_.insert({c.rules, no, c.lists}).second) return;
    store(no, opener, c);
    tried_.clear();
  }

  void store(int no, const verification::IndexedRule& opener, const Collection& c) {
    const std::string& conclusion = index_.text(opener.conclusion);
    std::vector<facts::Strings> lists;
    for (const std::vector<NameId>& l : c.lists) {
      lists.push_back(verification::texts(index_, l));
      budget_.spend(verification::kStoredNameUnits * (l.size() + 1) * 2);
    }
    (s_.constraints.*twin_.groups)
        .add({.rule_numbers = c.rules, .constraint_no = no, .conditions = lists});
    (s_.constraints.*twin_.examined).add({.conclusion = conclusion, .rule_no = opener.no});
    examined_.insert({opener.conclusion, opener.no});
    for (std::size_t i = 0; i < c.rules.size(); ++i)
      (s_.constraints.*twin_.members)
          .add({.rule_no = c.rules[i],
                .conclusion = conclusion,
                .conditions = lists[i],
                .used = verification::rules_used(c.flattenings[i]->used)});
  }

  Session& s_;
  const Twin& twin_;
  verification::RuleIndex& index_;
  ConstraintIndex constraints_;
  WorkBudget& budget_;
  const JointRedundancyLimits& limits_;
  std::size_t undecided_ = 0;                         // conclusions over the limit
  std::vector<std::vector<Flattening>> flattenings_;  // by rule position
  std::vector<std::vector<Place>> holding_;           // by name id
  std::set<std::pair<NameId, int>> examined_;
  std::set<GroupKey> stored_;
  std::set<std::pair<int, NameId>> tried_;
  bool bounding_ = false;
  // By number: the conclusions whose group with it may pass, and the numbers that may pass with
  // any conclusion.
  std::unordered_map<int, std::vector<NameId>> near_twins_;
  std::set<int> open_numbers_;
  std::vector<char> may_pass_;  // by name: a conclusion of the number at hand
  std::vector<char> reaching_;  // by name: may_reach the conditions of the constraints
};

}  // namespace

bool search_joint_redundancies(Session& s, const Twin& twin, WorkBudget& budget, bool& stopped,
                               std::size_t& undecided, const JointRedundancyLimits& limits) {
  Search search(s, twin, budget, limits);
  stopped = !search.run();
  undecided = search.undecided();
  return (s.constraints.*twin.groups).empty();
}

bool search_joint_redundancies(Session& s, const Twin& twin, WorkBudget& budget, bool& stopped) {
  std::size_t undecided = 0;
  return search_joint_redundancies(s, twin, budget, stopped, undecided);
}

void report_undecided(Session& s, const Twin& twin, std::size_t undecided) {
  if (undecided == 0) return;
  const std::string text = std::string(twin.redundancy_test.name) + " could not examine " +
                           std::to_string(undecided) +
                           " conclusion(s) to the end: their rules have too many flattened"
                           " versions. Whether those rules are jointly redundant is unknown.";
  store::pisz(s, " " + text);
  store::piszcr(s);
  s.port.note("Attention!", text);
  if (!verification::stopped_early(s, twin.redundancy_test))
    s.verification.stopped_test.add({twin.redundancy_test.name});
}

}  // namespace qorm::constraints
