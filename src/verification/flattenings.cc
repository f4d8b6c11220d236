// The shared flattenings: made once per load for each rule, replayed to every later caller.
#include "verification/flattenings.h"

namespace qorm::verification {

RuleIndex& current_index(Session& s) {
  FlatteningCache& cache = s.verification.flattenings;
  if (!index_is_current(cache.index, s.store.rule, s.store.dopytywalny)) {
    build_rule_index(cache.index, s.store.rule, s.store.dopytywalny);
    cache.rules.assign(cache.index.rules.size(), std::nullopt);
  }
  return cache.index;
}

namespace {

FlatteningEnd replay(const RuleFlattenings& kept, WorkBudget& budget,
                     const FlatteningVisitor& visit) {
  for (const Flattening& f : kept.all) {
    if (!budget.spend(1)) return FlatteningEnd::kOverBudget;
    budget.flattened();
    if (visit(f)) return FlatteningEnd::kAccepted;
  }
  return kept.cut ? FlatteningEnd::kCut : FlatteningEnd::kDone;
}

}  // namespace

FlatteningEnd flatten_rule(Session& s, std::size_t position, WorkBudget& budget,
                           const FlatteningVisitor& visit) {
  RuleIndex& index = current_index(s);
  FlatteningCache& cache = s.verification.flattenings;
  std::optional<RuleFlattenings>& kept = cache.rules[position];
  if (kept) return replay(*kept, budget, visit);
  const IndexedRule& rule = index.rules[position];
  if (!cache.sharing)
    return splaszcz(index, rule.conditions, budget, [&](const Flattening& f) {
      ++cache.made;
      budget.flattened();
      return visit(f);
    });
  RuleFlattenings made;
  const FlatteningEnd end = splaszcz(index, rule.conditions, budget, [&](const Flattening& f) {
    ++cache.made;
    budget.flattened();
    made.all.push_back(f);
    return visit(f);
  });
  if (end == FlatteningEnd::kDone || end == FlatteningEnd::kCut) {
    made.cut = end == FlatteningEnd::kCut;
    kept = std::move(made);
  }
  return end;
}

void clear_flattenings(Session& s) {
  FlatteningCache& cache = s.verification.flattenings;
  cache.index.clear();
  cache.rules.clear();
  cache.made = 0;
}

facts::Strings texts(const RuleIndex& index, const std::vector<NameId>& ids) {
  facts::Strings out;
  out.reserve(ids.size());
  for (NameId id : ids) out.push_back(index.text(id));
  return out;
}

}  // namespace qorm::verification
