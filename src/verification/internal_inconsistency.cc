// The internal-inconsistency search, its verdict and its load-time offer.
#include "verification/internal_inconsistency.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "store/report.h"
#include "ui/ids.h"
#include "verification/diagnosis_text.h"
#include "verification/flattenings.h"
#include "verification/listed_findings.h"
#include "verification/name_marks.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// A flattened rule as one key: its number, conclusion, conditions and rules used.
std::string flattened_key(int no, NameId conclusion, const std::vector<NameId>& flat,
                          const facts::Ints& used) {
  std::string key;
  const auto put = [&](std::int64_t v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  put(no);
  put(conclusion);
  put(static_cast<std::int64_t>(flat.size()));
  for (NameId id : flat) put(id);
  for (int n : used) put(n);
  return key;
}

std::vector<NameId> ids_of(const RuleIndex& index, const facts::Strings& names) {
  std::vector<NameId> ids;
  for (const std::string& name : names) ids.push_back(index.find(name));
  return ids;
}

// The kinds of finding in the order the report lists them: rules inconsistent by themselves,
// then rules inconsistent through other rules.
constexpr std::size_t kByItself = 0;
constexpr std::size_t kThroughRules = 1;

class Search {
 public:
  Search(Session& s, WorkBudget& budget)
      : s_(s), index_(current_index(s)), budget_(budget), later_(index_.names.size()) {
    s.verification.regula_splaszczona_1w.walk([&](const facts::regula_splaszczona_1w& r) {
      kept_.insert(
          flattened_key(r.no, index_.find(r.conclusion), ids_of(index_, r.conditions), r.used));
    });
  }

  // The runs that can hold no condition together with its negation are left out: they would add
  // nothing to the findings, only how the run ends, which the bounds tell. The search ends early,
  // its verdict known, once it has counted as far as it counts.
  bool run() {
    FlatteningBounds& bounds = current_bounds(s_);
    const Unwanted consistent = [&](std::span<const NameId> list) {
      return !bounds.may_hold_negation_pair(list);
    };
    for (std::size_t p = 0; p < index_.rules.size() && !tally_.full(); ++p) {
      budget_.position(p, index_.rules.size());
      const IndexedRule& rule = index_.rules[p];
      switch (flatten_rule_bounded(s_, p, budget_, consistent,
                                   [&](const Flattening& f) { return test(rule, f); })) {
        case FlatteningEnd::kCut:
          report_unflattenable_rule(s_, rule.no);
          break;
        case FlatteningEnd::kOverBudget:
          return false;
        default:
          break;
      }
      if (budget_.spent()) return false;
    }
    return true;
  }

  const FindingTally& tally() const { return tally_; }

 private:
  // How many of the conditions of `flat` have their negation after them.
  std::size_t pairs_in(const std::vector<NameId>& flat) {
    later_.clear();
    std::size_t pairs = 0;
    for (auto it = flat.rbegin(); it != flat.rend(); ++it) {
      if (later_.marked(static_cast<std::size_t>(index_.name(*it).negation))) ++pairs;
      later_.mark(static_cast<std::size_t>(*it));
    }
    return pairs;
  }

  // Stores a flattening not stored before and records a finding for each of its conditions
  // whose negation follows it; true once the search has counted as far as it counts. Once the
  // report has more findings than it lists, only the flattenings that hold a pair are told
  // apart, to count each finding once, and no more are stored.
  bool test(const IndexedRule& rule, const Flattening& f) {
    const std::size_t pairs = pairs_in(f.flat);
    const bool storing = tally_.found() < kListedFindings;
    if (pairs == 0 && !storing) return false;
    const facts::Ints used = rules_used(f.used);
    if (!kept_.insert(flattened_key(rule.no, rule.conclusion, f.flat, used)).second) return false;
    if (!budget_.spend(kStoredNameUnits * (f.flat.size() + 2) + used.size())) return true;
    const std::size_t kind = used.empty() ? kByItself : kThroughRules;
    std::optional<facts::regula_splaszczona_1w> flattened;
    const auto made = [&]() -> const facts::regula_splaszczona_1w& {
      if (!flattened)
        flattened = facts::regula_splaszczona_1w{rule.no, index_.text(rule.conclusion),
                                                 texts(index_, f.flat), used};
      return *flattened;
    };
    if (storing) s_.verification.regula_splaszczona_1w.add(made());
    // The findings of one flattening are all alike.
    for (std::size_t k = 0; k < pairs; ++k)
      if (tally_.count(kind)) s_.verification.sprzecznosc_1w.add(made());
    return tally_.full();
  }

  Session& s_;
  const RuleIndex& index_;
  WorkBudget& budget_;
  std::unordered_set<std::string> kept_;
  NameMarks later_;  // the conditions after the one under test
  FindingTally tally_{2};
};

void pisz_sprzecznosc(Session& s) {
  if (s.verification.sprzecznosc_1_w.contains([](const facts::Str& f) { return f.value == "YES"; }))
    return;
  s.verification.sprzecznosc_1_w.add({"YES"});
}

bool holds_yes(const FactTable<facts::Str>& table) {
  return table.contains([](const facts::Str& f) { return f.value == "YES"; });
}

}  // namespace

bool wyznacz_sprzecznosc_1w(Session& s, WorkBudget& budget) {
  Search search(s, budget);
  const bool completed = search.run();
  record_count(s, kInternalTest, search.tally());
  if (!completed) return false;
  s.verification.sprzecznosc_1w.walk([&](const facts::sprzecznosc_1w&) { pisz_sprzecznosc(s); });
  return true;
}

bool informuj_sprzecznosc_1w(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  if (loaded == nullptr) return false;
  const std::string name = loaded->value;
  const std::string type = kInconsistencyType;
  const bool externally = holds_yes(s.verification.sprzecznosc_1z);
  if (!externally) {
    forget_stop(s, kInternalTest);
    WorkBudget budget(s.port, kInternalTest.name);
    const bool completed = wyznacz_sprzecznosc_1w(s, budget);
    budget.close();
    if (!completed) {
      const bool partial = !s.verification.sprzecznosc_1w.empty();
      report_unfinished(s, kInternalTest, name, budget.stop(), partial);
      mark_listed_findings(s, kInternalTest, kInconsistencies);
      if (partial) s.port.set_menu_enabled(ui::menu::kDiagnosingInternalInconsistencies, true);
      return true;
    }
  }
  if (!externally && holds_yes(s.verification.sprzecznosc_1_w)) {
    s.port.pane_write("The loaded rule base contains at least one internal inconsistency");
    store::piszcr(s);
    s.port.pane_write("of type " + type + ".");
    store::piszcr(s);
    store::piszcr(s);
    s.port.pane_write(
        "Use of the rule base is blocked. Enter the Main Menu option:\n"
        "'Uncertain Rule Base /Diagnosing Internal Inconsistencies'\n\n"
        "where a detailed message highlighting the nature of inconsistencies\n"
        "is to be found.\n\n");
    mark_listed_findings(s, kInternalTest, kInconsistencies);
    s.port.note("Information on inconsistency",
                "Augmented Uncertain Rule Base\n   " + name +
                    "\ncontains at least one internal inconsistency \nof type " + type +
                    ".\nUse of the rule base is blocked. \nProceed to the Main Menu option:"
                    "\n   'Uncertain Rule Base\n     Diagnosing Internal Inconsistencies'"
                    "\nand remove the inconsistency.");
    s.port.set_menu_enabled(ui::menu::kDiagnosingInternalInconsistencies, true);
    return false;
  }
  if (holds_yes(s.verification.sprzecznosc_1_w)) return false;
  s.port.pane_write(" The Rule Base " + name + "\n is not internally " + type + "-inconsistent.");
  s.port.note("Information on inconsistency", "Augmented Uncertain Rule Base\n   " + name +
                                                  "\nis not internally " + type + "-inconsistent.");
  return true;
}

bool testuj_sprzecznosc_1w(Session& s) {
  s.port.pane_write("\n");
  const facts::Str* loaded = s.store.nazwa_re.first();
  if (loaded == nullptr) return true;
  s.port.pane_write(
      "The rule base may be tested for internal inconsistencies.\n"
      "This test may take a lot of time for large and heavily nested \n"
      "rule bases. \n\n"
      "This test should be performed while developing or modifying rule bases.\n"
      "For routine uses of a much used rule base the test should be bypassed.\n\n"
      "Keep in mind that internal rule inconsistencies\n"
      "do not lead to infinite loops; however, rules internally inconsistent \n"
      "simply cause havoc  in the chaining process.\n\n");
  const std::string question =
      "Augmented Uncertaint Rule Base\n     " + loaded->value +
      "\nmay be tested for internal inconsistencies. \n\nThis test may take a lot of time for "
      "large and heavily \nnested rule bases, because the rules need to be flattened.\nIt "
      "should be performed while developing or modifying \nrule bases.\nFor routine uses of "
      "often used rule bases the test should  \nbe bypassed.\n\nKeep in mind that internal "
      "rule inconsistencies do not lead\nto infinite loops; rules internally inconsistent are "
      "simply \ncause havoc in the chaining process and may \nfalsify the chaining outcome. "
      "\nDo you wish to test the rule base for internal inconsistencies?";
  if (s.port.ask("Choose", question, {"Yes", "No"}) != 1) return true;
  return informuj_sprzecznosc_1w(s);
}

}  // namespace qorm::verification
