// The rules under test of a go-ahead list, and the report of conditions without one.
#include "analysis/go_ahead_rules.h"

#include <optional>
#include <string>

#include "analysis/first_flattening.h"
#include "analysis/same_result_reports.h"
#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::analysis {
namespace {

// What stands behind one condition: a rule under test was recorded, only a relational model
// concludes it, nothing does, or the budget ran out.
enum class Behind { kRule, kRelationalModel, kNothing, kStopped };

// Records the first rule concluding `name` that has a flattening.
Behind rule_behind(Session& s, const std::string& name, const AllModels& models,
                   verification::WorkBudget& budget) {
  const verification::RuleIndex& index = verification::current_index(s);
  // A name absent from the index goes straight to the relational models.
  if (const verification::NameId id = index.find(name); id >= 0) {
    NamesOfIndex names(s.analysis.names, index);
    // Rules concluding the name are tried in index order. One without a flattening is passed over,
    // but a spent budget stops the search at once.
    for (int position : index.name(id).rules) {
      const FirstFlattening first =
          first_flattening(s, static_cast<std::size_t>(position), budget, names);
      if (first.end == verification::FlatteningEnd::kOverBudget) return Behind::kStopped;
      if (!first.conditions) continue;
      const int no = index.rules[static_cast<std::size_t>(position)].no;
      // The rule is recorded with the sought name as its conclusion, and its conditions also go
      // into regula_do_generowania_prawdy.
      s.analysis.regula_do_testowania.add({no, name, *first.conditions});
      s.analysis.regula_do_generowania_prawdy.add(*first.conditions);
      return Behind::kRule;
    }
  }
  // The models are asked only when no concluding rule has a flattening.
  if (of(models, ModelKind::kBasic).concludes(name) ||
      of(models, ModelKind::kExtended).concludes(name))
    return Behind::kRelationalModel;
  return Behind::kNothing;
}

std::string model_base_name(const Session& s) {
  const facts::Str* name = s.store.nazwa_mo.first();
  return name == nullptr ? "" : name->value;
}

}  // namespace

RulesFound znajdz_reguly(Session& s, const facts::Strings& list, const AllModels& models,
                         verification::WorkBudget& budget) {
  for (auto g = list.begin(); g != list.end(); ++g) {
    // A leading n is dropped, so for "nX" the rules concluding X are sought.
    const std::string concluded = g->starts_with('n') ? g->substr(1) : *g;
    switch (rule_behind(s, concluded, models, budget)) {
      case Behind::kRule:
      case Behind::kRelationalModel:
        break;
      case Behind::kStopped:
        // The budget is closed before the stop is reported.
        budget.close();
        verification::report_unfinished(s, verification::kSameResultTest, model_base_name(s),
                                        budget.stop(), false);
        return RulesFound::kStopped;
      case Behind::kNothing:
        // The report gets the failing condition and every one after it: for [a, b, c] failing at
        // b, it gets [b, c].
        report_missing_rules(s, facts::Strings(g, list.end()));
        return RulesFound::kMissing;
    }
  }
  return RulesFound::kAll;
}

}  // namespace qorm::analysis
