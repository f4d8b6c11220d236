// The joint search of models and rules, and its load-time verdict.
#include "verification/joint_models_rules.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/ids.h"
#include "verification/diagnosis_text.h"
#include "verification/flattenings.h"
#include "verification/listed_findings.h"
#include "verification/relational_chains.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// One chain of models from a condition: the go-ahead conditions and the model numbers in the
// order the steps appended them.
struct Chain {
  std::vector<ConditionId> go_aheads;
  facts::Ints models;
};

class Search {
 public:
  Search(Session& s, WorkBudget& budget) : s_(s), index_(current_index(s)), budget_(budget) {
    build_relational_chains(chains_, s.store);
    condition_of_.assign(index_.names.size(), kNotLookedUp);
    chains_from_.resize(chains_.names.size());
    on_chain_.assign(chains_.names.size(), false);
  }

  const FindingTally& tally() const { return tally_; }

  // Ends early, its verdict known, once it has counted as far as it counts.
  bool run() {
    for (std::size_t i = 0; i < chains_.relational.size(); ++i) {
      budget_.position(i, chains_.relational.size());
      if (budget_.spent()) return false;
      const RelationalModel& m = chains_.relational[i];
      const NameId go_ahead = index_.find(chains_.names[static_cast<std::size_t>(m.go_ahead)]);
      if (go_ahead < 0) continue;
      for (int position : index_.name(go_ahead).rules) {
        const int rule = index_.rules[static_cast<std::size_t>(position)].no;
        const FlatteningEnd end =
            flatten_rule(s_, static_cast<std::size_t>(position), budget_,
                         [&](const Flattening& f) { return !examine(m, rule, f); });
        if (tally_.full()) return true;
        if (budget_.spent()) return false;
        if (end == FlatteningEnd::kCut && named_.insert(rule).second)
          report_unflattenable_rule(s_, rule);
      }
    }
    return true;
  }

 private:
  static constexpr ConditionId kNotLookedUp = -2;

  // The condition of the chains that a flattened condition is, or -1 when no model names it.
  ConditionId condition_of(NameId id) {
    ConditionId& c = condition_of_[static_cast<std::size_t>(id)];
    if (c == kNotLookedUp) c = chains_.find(index_.text(id));
    return c;
  }

  // The records of one flattening of rule `rule` for model `m`; false when the budget is spent or
  // the search has counted as far as it counts.
  bool examine(const RelationalModel& m, int rule, const Flattening& f) {
    std::vector<const std::vector<Chain>*> lists;
    for (NameId id : f.flat) {
      const ConditionId c = condition_of(id);
      if (c < 0 || chains_.steps[static_cast<std::size_t>(c)].empty()) continue;
      const std::vector<Chain>* list = chains_from(c);
      if (list == nullptr) return false;
      lists.push_back(list);
    }
    // How often each chain meets the go-ahead condition; nothing to record when none does.
    std::vector<std::vector<std::size_t>> meets(lists.size());
    bool any = false;
    for (std::size_t i = 0; i < lists.size(); ++i)
      for (const Chain& chain : *lists[i]) {
        if (!budget_.spend(1 + chain.go_aheads.size())) return false;
        meets[i].push_back(static_cast<std::size_t>(
            std::count(chain.go_aheads.begin(), chain.go_aheads.end(), m.go_ahead)));
        any = any || meets[i].back() > 0;
      }
    if (!any) return true;
    std::vector<std::size_t> choice(lists.size(), 0);
    for (;;) {
      if (!budget_.spend(1 + lists.size())) return false;
      std::size_t found = 0;
      for (std::size_t i = 0; i < lists.size(); ++i) found += meets[i][choice[i]];
      if (found > 0) {
        facts::Ints models;
        for (std::size_t i = 0; i < lists.size(); ++i) {
          const facts::Ints& part = (*lists[i])[choice[i]].models;
          models.insert(models.end(), part.begin(), part.end());
        }
        std::reverse(models.begin(), models.end());
        for (; found > 0; --found) {
          if (!tally_.count(0)) continue;
          if (!budget_.spend(models.size() + f.used.size())) return false;
          s_.verification.modele_i_reguly_sprzeczne.add({m.no, rule, f.used, models});
        }
        if (tally_.full()) return false;
      }
      std::size_t i = lists.size();
      while (i > 0 && ++choice[i - 1] == lists[i - 1]->size()) choice[--i] = 0;
      if (i == 0) return true;
    }
  }

  // Every chain from condition `c`, made once per search; nullptr when the budget is spent.
  const std::vector<Chain>* chains_from(ConditionId c) {
    std::optional<std::vector<Chain>>& kept = chains_from_[static_cast<std::size_t>(c)];
    if (kept) return &*kept;
    struct Frame {
      ConditionId condition = 0;
      std::size_t next = 0;
      int entered_by = 0;  // the models the step into this condition appended; 0 at the start
    };
    std::vector<Chain> made;
    Chain current;
    std::vector<Frame> path{{.condition = c}};
    on_chain_[static_cast<std::size_t>(c)] = true;
    while (!path.empty()) {
      Frame& top = path.back();
      const std::vector<ChainStep>& steps = chains_.steps[static_cast<std::size_t>(top.condition)];
      if (top.next == steps.size()) {
        on_chain_[static_cast<std::size_t>(top.condition)] = false;
        if (top.entered_by > 0) {
          current.models.resize(current.models.size() - static_cast<std::size_t>(top.entered_by));
          current.go_aheads.pop_back();
        }
        path.pop_back();
        continue;
      }
      const ChainStep& step = steps[top.next++];
      if (!budget_.spend(1)) return nullptr;
      current.models.insert(current.models.end(), step.models, step.models + step.model_count);
      current.go_aheads.push_back(step.next);
      const std::size_t next = static_cast<std::size_t>(step.next);
      // A chain ends where no relational model concludes the condition, and where it comes back
      // to a condition already on it (a cycle, which the model-base test reports).
      if (chains_.steps[next].empty() || on_chain_[next]) {
        if (!budget_.spend(current.models.size() + current.go_aheads.size())) return nullptr;
        made.push_back(current);
        current.models.resize(current.models.size() - static_cast<std::size_t>(step.model_count));
        current.go_aheads.pop_back();
        continue;
      }
      on_chain_[next] = true;
      path.push_back({.condition = step.next, .entered_by = step.model_count});
    }
    kept = std::move(made);
    return &*kept;
  }

  Session& s_;
  const RuleIndex& index_;
  WorkBudget& budget_;
  RelationalChains chains_;
  std::vector<ConditionId> condition_of_;                       // by rule-index name
  std::vector<std::optional<std::vector<Chain>>> chains_from_;  // by condition
  std::vector<bool> on_chain_;                                  // by condition
  std::set<int> named_;  // the rules named as not flattenable in this search
  FindingTally tally_{1};
};

bool holds(const FactTable<facts::Str>& verdict, const char* value) {
  return verdict.contains([&](const facts::Str& f) { return f.value == value; });
}

}  // namespace

bool badaj_sprzecznosc_mr(Session& s, WorkBudget& budget) {
  Search search(s, budget);
  const bool completed = search.run();
  record_count(s, kJointModelTest, search.tally());
  if (!completed) return false;
  s.verification.sprzecznosc_mr.add(
      {s.verification.modele_i_reguly_sprzeczne.empty() ? "NO" : "YES"});
  return true;
}

bool informuj_sprzecznosc_mr(Session& s) {
  forget_stop(s, kJointModelTest);
  WorkBudget budget(s.port, kJointModelTest.name, "model");
  const bool completed = badaj_sprzecznosc_mr(s, budget);
  budget.close();
  if (!completed) {
    // The records so far are kept for the diagnosis as a partial list; with no verdict recorded
    // they refuse nothing.
    const bool partial = !s.verification.modele_i_reguly_sprzeczne.empty();
    const facts::Str* loaded = s.store.nazwa_mo.first();
    report_unfinished(s, kJointModelTest, loaded == nullptr ? "" : loaded->value, budget.stop(),
                      partial);
    mark_listed_findings(s, kJointModelTest, kInconsistencies);
    if (partial)
      s.port.set_menu_enabled(ui::menu::kDiagnosingJointModelAndRuleInconsistencies, true);
    return true;
  }
  if (holds(s.verification.sprzecznosc_mr, "NO")) return true;
  const facts::Str* model_base = s.store.nazwa_mo.first();
  const facts::Str* rule_base = s.store.nazwa_re.first();
  if (model_base == nullptr || rule_base == nullptr) return true;
  const std::string mn = model_base->value;
  const std::string rn = rule_base->value;
  s.port.pane_write("Model base    " + mn + "\nand rule base " + rn +
                    "\nare  jointly inconsistent.\n\n"
                    "The loaded bases may be only edited, but not used for chaining.\n"
                    " You may also run a diagnostic check revealing the nature of \n"
                    " inconsistency\n"
                    " For this enter the  option:\n"
                    " 'Model Base/Diagnosing Joint Model- and Rule Base Inconsistencies'\n\n"
                    " where a detailed message highlighting the nature of inconsistencies\n"
                    " is to be found.\n\n");
  mark_listed_findings(s, kJointModelTest, kInconsistencies);
  s.port.note("Diagnostic Report on joint model-rule inconsistencies",
              "Augmented Uncertain Model Base\n   " + mn + "\nand Uncertain Rule Base\n   " + rn +
                  "\nare  jointly inconsistent.\nThe loaded bases may be only edited, but not "
                  "used for chaining.\nYou may  run a diagnostic check revealing the nature of "
                  "inconsistency.\nFor this enter the  option:\n   'Uncertain Model Base\n     "
                  "Diagnosing Joint Model- and\n      Rule Base Inconsistencies',\nwhere a "
                  "detailed message highlighting the nature of inconsistencies\nis to be found.");
  s.port.set_menu_enabled(ui::menu::kDiagnosingJointModelAndRuleInconsistencies, true);
  return false;
}

}  // namespace qorm::verification
