// The external-inconsistency search, its verdict and its load-time offer.
#include "verification/external_inconsistency.h"

#include <vector>

#include "store/report.h"
#include "ui/ids.h"
#include "verification/diagnosis_text.h"
#include "verification/flattenings.h"
#include "verification/key_cycles.h"
#include "verification/listed_findings.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// One rule entered by the walk: the next condition to take, and the descent under way into the
// rules of one name.
struct Step {
  int rule = 0;
  std::size_t next_condition = 0;
  NameId target = 0;
  NameId descent = -1;
  std::size_t next_rule = 0;
  NameId descent_target = 0;
};

// The kinds of finding in the order the report lists them.
constexpr std::size_t kSelf = 0;
constexpr std::size_t kDirect = 1;
constexpr std::size_t kIndirect = 2;

class Walk {
 public:
  Walk(Session& s, const RuleIndex& index, WorkBudget& budget)
      : s_(s), index_(index), budget_(budget), cycles_(index), visited_(index.names.size(), 0) {}

  const FindingTally& tally() const { return tally_; }

  // Walks every chain from the rule at `root`; false when the budget ran out or the walk has
  // counted as far as it counts.
  bool from(int root) {
    const IndexedRule& r = rule(root);
    root_key_ = cycles_.key(r.conclusion);
    if (!cycles_.on_cycle(root_key_)) return budget_.spend(1);
    root_no_ = r.no;
    visited_[static_cast<std::size_t>(r.conclusion)] = 1;
    enter(root, r.conclusion);
    while (!steps_.empty())
      if (!next()) return false;
    visited_[static_cast<std::size_t>(r.conclusion)] = 0;
    return true;
  }

 private:
  const IndexedRule& rule(int position) const {
    return index_.rules[static_cast<std::size_t>(position)];
  }

  void enter(int position, NameId target) {
    steps_.push_back({.rule = position, .target = target});
    chain_.push_back(rule(position).no);
  }

  bool next() {
    Step& step = steps_.back();
    if (step.descent >= 0) {
      const std::vector<int>& rules = index_.name(step.descent).rules;
      if (step.next_rule < rules.size()) {
        enter(rules[step.next_rule++], step.descent_target);
        return true;
      }
      visited_[static_cast<std::size_t>(step.descent)] = 0;
      step.descent = -1;
    }
    const std::vector<NameId>& conditions = rule(step.rule).conditions;
    if (step.next_condition == conditions.size()) {
      steps_.pop_back();
      chain_.pop_back();
      return true;
    }
    if (!budget_.spend(1) || tally_.full()) return false;
    const NameId w = conditions[step.next_condition++];
    const NameInfo& target = index_.name(step.target);
    if (index_.name(w).rest == step.target || target.rest == w) record();
    if (w == step.target) record();
    const bool negated = index_.name(w).rest >= 0;
    const NameId name = negated ? index_.name(w).rest : w;
    if (visited_[static_cast<std::size_t>(name)] == 0 && cycles_.may_lead_back(name, root_key_)) {
      visited_[static_cast<std::size_t>(name)] = 1;
      step.descent = name;
      step.next_rule = 0;
      step.descent_target = negated ? target.negation : step.target;
    }
    return true;
  }

  // A finding: the root, the rule entered last, and the chain from it back to the root.
  void record() {
    const std::size_t kind = chain_.back() == root_no_ ? kSelf
                             : chain_.size() == 2      ? kDirect
                                                       : kIndirect;
    if (!tally_.count(kind)) return;
    budget_.spend(chain_.size());
    s_.verification.reguly_sprzeczne.add(
        {root_no_, chain_.back(), facts::Ints(chain_.rbegin(), chain_.rend())});
  }

  Session& s_;
  const RuleIndex& index_;
  WorkBudget& budget_;
  KeyCycles cycles_;
  std::vector<char> visited_;  // the names entered on the chain under way
  std::vector<Step> steps_;
  facts::Ints chain_;  // the rule numbers entered, the root first
  int root_no_ = 0;
  NameId root_key_ = 0;
  FindingTally tally_{3};
};

}  // namespace

bool badaj_sprzecznosc_1z(Session& s, WorkBudget& budget) {
  s.verification.reguly_sprzeczne.clear();
  s.verification.sprzecznosc_1z.clear();
  const RuleIndex& index = current_index(s);
  Walk walk(s, index, budget);
  for (std::size_t root = 0; root < index.rules.size(); ++root) {
    budget.position(root, index.rules.size());
    if (!walk.from(static_cast<int>(root))) break;
  }
  record_count(s, kExternalTest, walk.tally());
  if (budget.spent()) return false;
  s.verification.sprzecznosc_1z.add({s.verification.reguly_sprzeczne.empty() ? "NO" : "YES"});
  return true;
}

bool informuj_sprzecznosc_1z(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  if (loaded == nullptr) return true;
  const std::string name = loaded->value;
  const std::string type = kInconsistencyType;
  forget_stop(s, kExternalTest);
  WorkBudget budget(s.port, kExternalTest.name);
  const bool completed = badaj_sprzecznosc_1z(s, budget);
  budget.close();
  if (!completed) {
    // Its findings so far are kept for the diagnosis, but refuse nothing: no verdict is recorded.
    const bool partial = !s.verification.reguly_sprzeczne.empty();
    report_unfinished(s, kExternalTest, name, budget.stop(), partial);
    mark_listed_findings(s, kExternalTest, kInconsistencies);
    if (partial) s.port.set_menu_enabled(ui::menu::kDiagnosingExternalInconsistencies, true);
    return true;
  }
  if (s.verification.reguly_sprzeczne.empty()) {
    s.port.pane_write(" The loaded rule base" + name + "\n");
    s.port.pane_write(" is not externally inconsistent.  " + type + " sprzeczna.");
    s.port.note("Information on inconsistency", "Augmented Uncertain Rule Base\n   " + name +
                                                    "\nis not externally " + type +
                                                    " inconsistent.");
    return true;
  }
  store::pisz(s, " The rule base contains at least one external inconsistency ");
  store::piszcr(s);
  store::pisz(s, " of type " + type + ".");
  store::piszcr(s);
  store::piszcr(s);
  for (const char* line :
       {" The loaded rule base may be only edited, but not used for chaining.",
        " Neither is it possible to load the corresponding constraint base.",
        " You may however run a diagnostic check revealing the nature of ", " inconsistency.",
        " For this  proceed with the loaded rule base and enter the "}) {
    store::pisz(s, line);
    store::piszcr(s);
  }
  store::pisz(s, " option: 'Rule Base /Diagnosing External Inconsistencies'");
  store::piszcr(s);
  store::piszcr(s);
  store::pisz(s, " where a detailed message highlighting the nature of inconsistencies");
  store::piszcr(s);
  store::pisz(s, " is to be found.");
  store::piszcr(s);
  store::piszcr(s);
  mark_listed_findings(s, kExternalTest, kInconsistencies);
  s.port.note("Information on inconsistency",
              "Augmented Uncertain Rule Base\n   " + name +
                  "\ncontains at least one external inconsistency \nof type  " + type +
                  ".\n\nThe loaded rule base may be only edited, \nbut not used for chaining."
                  "\nNeither is it possible to load the corresponding \nconstraint, model or "
                  "advice base.\nYou may however run a diagnostic check \nrevealing the nature "
                  "of  inconsistency.\nFor this  enter the option \n   'Uncertain Rule Base\n  "
                  "   Diagnosing External Inconsistencies'\nwhere a detailed message "
                  "highlighting the nature \nof inconsistencies is to be found.");
  s.port.set_menu_enabled(ui::menu::kDiagnosingExternalInconsistencies, true);
  return false;
}

bool testuj_sprzecznosc_1z(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  if (loaded == nullptr) return true;
  const std::string name = loaded->value;
  s.port.pane_write("The loaded rule base " + name +
                    " may be tested for external inconsistencies.\n"
                    "This test may take a lot of time for large and heavily nested rule bases. "
                    "\n\n"
                    "This test should be used while developing or modifying rule bases.\n"
                    "For routine uses of the rule base the test should be bypassed.\n"
                    "Remember that external inconsistencies may break down the chaining "
                    "process.\n");
  const std::string question =
      "Augmented Uncertain Rule Base\n   " + name +
      "\nmay be tested for external inconsistencies.\n\nThis test may take a lot of time for "
      "\nlarge and heavily nested rule bases. \nThis test should be performed while "
      "\ndeveloping or modifying rule bases.\nFor routine uses of the rule base \nthe test "
      "should be bypassed.\nRemember that external inconsistencies \nmay break down the "
      "chaining process.\n\nDo you wish to test the rule base \nfor external inconsistencies?";
  if (s.port.ask("Choose", question, {"Yes", "No"}) != 1) return true;
  return informuj_sprzecznosc_1z(s);
}

}  // namespace qorm::verification
