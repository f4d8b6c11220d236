// The joint inconsistency search over every flattening of every rule.
#include "constraints/joint_inconsistency.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "constraints/constraint_index.h"
#include "constraints/pair_bound.h"
#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::constraints {
namespace {

using verification::Flattening;
using verification::FlatteningEnd;
using verification::WorkBudget;

// What a finding takes in memory, in budget units: a rule with thousands of flattenings that all
// meet a constraint stores findings by the million.
constexpr std::uint64_t kFindingUnits = 3;

// Constraint `constraint` meets the names at `position` and after it `count` times.
struct Hit {
  std::size_t position = 0;
  int constraint = 0;
  std::uint64_t count = 0;
};

class Search {
 public:
  Search(Session& s, const Twin& twin, WorkBudget& budget, const ListLimits& limits)
      : s_(s),
        twin_(twin),
        index_(verification::current_index(s)),
        constraints_(build_constraint_index(index_, s.store.*twin.constraints)),
        budget_(budget),
        limits_(limits),
        later_(constraints_.rows.size(), 0) {
    (s.constraints.*twin.flattened).walk([&](const facts::inconsistent_flattening& r) {
      kept_.insert(key(r));
      names_ += r.conditions.size();
    });
  }

  // False when the budget was spent first. A search whose list has grown as long as a report
  // can sensibly hold ends there: its verdict is given, and the list says it is cut.
  bool run() {
    s_.constraints.*twin_.cut = false;
    if (constraints_.rows.empty()) return true;
    PairBound bound(s_, index_, constraints_);
    for (std::size_t p = 0; p < index_.rules.size(); ++p) {
      budget_.position(p, index_.rules.size());
      const verification::IndexedRule& rule = index_.rules[p];
      if (bound.holds_no_pair(rule)) {
        if (!verification::name_if_unflattenable(s_, p, budget_)) return false;
        continue;
      }
      std::uint64_t visited = 0;
      const FlatteningEnd end =
          verification::flatten_rule(s_, p, budget_, [&](const Flattening& f) {
            test(rule, f, ++visited);
            return budget_.spent() || full();
          });
      if (full()) {
        s_.constraints.*twin_.cut = true;
        return true;
      }
      if (end == FlatteningEnd::kOverBudget || budget_.spent()) return false;
      if (end == FlatteningEnd::kCut) verification::report_unflattenable_rule(s_, rule.no);
    }
    return true;
  }

 private:
  using Key = std::tuple<int, int, std::string, facts::Strings, facts::Ints>;
  static Key key(const facts::inconsistent_flattening& r) {
    return {r.rule_no, r.constraint_no, r.conclusion, r.conditions, r.used};
  }

  // The hits of one flattening, by position and then constraint in base order. Walking the list
  // from its end, `later_` holds for each constraint how often it holds the names after the
  // current position.
  std::vector<Hit> hits(const std::vector<NameId>& flat) {
    std::vector<Hit> found;
    std::vector<int> touched;
    for (std::size_t i = flat.size(); i-- > 0;) {
      const std::vector<Holding>& holders = constraints_.holders(flat[i]);
      budget_.spend(1 + holders.size());
      for (const Holding& h : holders) {
        const int after = later_[static_cast<std::size_t>(h.constraint)];
        if (after > 0)
          found.push_back(
              {.position = i,
               .constraint = h.constraint,
               .count = static_cast<std::uint64_t>(h.count) * static_cast<std::uint64_t>(after)});
      }
      for (const Holding& h : holders) {
        if (later_[static_cast<std::size_t>(h.constraint)] == 0) touched.push_back(h.constraint);
        later_[static_cast<std::size_t>(h.constraint)] += h.count;
      }
    }
    for (int c : touched) later_[static_cast<std::size_t>(c)] = 0;
    std::stable_sort(found.begin(), found.end(),
                     [](const Hit& a, const Hit& b) { return a.position < b.position; });
    return found;
  }

  void test(const verification::IndexedRule& rule, const Flattening& f, std::uint64_t visited) {
    const std::vector<Hit> found = hits(f.flat);
    if (found.empty()) return;
    facts::Strings conditions = verification::texts(index_, f.flat);
    const facts::Ints used = verification::rules_used(f.used);
    const std::string& conclusion = index_.text(rule.conclusion);
    FactTable<facts::sprzecznosc_2>& findings = s_.constraints.*twin_.findings;
    for (const Hit& hit : found) {
      if (full()) return;
      const int no = constraints_.rows[static_cast<std::size_t>(hit.constraint)].no;
      const std::uint64_t copies =
          std::min<std::uint64_t>(hit.count * visited, limits_.findings - findings.size());
      if (!budget_.spend(copies * kFindingUnits)) return;
      for (std::uint64_t c = 0; c < copies; ++c)
        findings.add({.rule_no = rule.no, .constraint_no = no});
      facts::inconsistent_flattening record{.rule_no = rule.no,
                                            .constraint_no = no,
                                            .conclusion = conclusion,
                                            .conditions = conditions,
                                            .used = used};
      if (!kept_.insert(key(record)).second) continue;
      budget_.spend(verification::kStoredNameUnits * (conditions.size() + 1) + used.size());
      names_ += conditions.size();
      (s_.constraints.*twin_.flattened).add(std::move(record));
    }
  }

  // Whether the list holds as many findings, or its flattenings as many names, as a report can
  // sensibly show.
  bool full() const {
    return (s_.constraints.*twin_.findings).size() >= limits_.findings || names_ >= limits_.names;
  }

  Session& s_;
  const Twin& twin_;
  verification::RuleIndex& index_;
  ConstraintIndex constraints_;
  WorkBudget& budget_;
  const ListLimits limits_;
  std::vector<int> later_;
  std::set<Key> kept_;
  std::size_t names_ = 0;  // in the kept flattenings
};

}  // namespace

bool search_joint_inconsistencies(Session& s, const Twin& twin, WorkBudget& budget, bool& stopped,
                                  const ListLimits& limits) {
  stopped = !Search(s, twin, budget, limits).run();
  return (s.constraints.*twin.findings).empty();
}

}  // namespace qorm::constraints
