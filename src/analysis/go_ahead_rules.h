// The rules behind the go-ahead conditions of models with the same result.
#pragma once

#include "analysis/model_kinds.h"
#include "analysis/session.h"
#include "verification/work_budget.h"

namespace qorm::analysis {

enum class RulesFound {
  kAll,      // every condition has a rule under test or a relational model behind it
  kMissing,  // a condition has neither: reported, and the bases unloaded
  kStopped,  // flattening spent the budget: reported, the bases untouched
};

// `znajdz_reguly`: for each condition of `list` in order, the first rule that concludes it (for
// "n" followed by X, that concludes X) and has a flattening becomes a rule under test, with that
// conclusion and its first flattening. A condition concluded only by a relational model adds no
// rule. At the first condition with neither, the report names it and every condition after it.
RulesFound znajdz_reguly(Session& s, const facts::Strings& list, const AllModels& models,
                         verification::WorkBudget& budget);

}  // namespace qorm::analysis
