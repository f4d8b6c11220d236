// The shared flattenings: made once per load for each rule, replayed to every later caller.
#include "verification/flattenings.h"

#include "verification/test_stops.h"

namespace qorm::verification {

// Rebuilds the index when stale, and with it everything derived from it. The bounds and the walk
// of first rules are made anew. The key cycles are dropped, to be remade on request. Every rule
// gets one empty slot, so flattenings kept for the old rules are never replayed at new positions.
RuleIndex& current_index(Session& s) {
  FlatteningCache& cache = s.verification.flattenings;
  if (!index_is_current(cache.index, s.store.rule, s.store.dopytywalny)) {
    build_rule_index(cache.index, s.store.rule, s.store.dopytywalny);
    cache.bounds = std::make_unique<FlatteningBounds>(cache.index);
    cache.firsts = std::make_unique<FirstFlattenings>(cache.index);
    cache.key_cycles.reset();
    cache.rules.assign(cache.index.rules.size(), std::nullopt);
  }
  return cache.index;
}

FlatteningBounds& current_bounds(Session& s) {
  // Going through current_index first means the bounds returned belong to the rules now in force.
  current_index(s);
  return *s.verification.flattenings.bounds;
}

const KeyCycles& current_key_cycles(Session& s) {
  current_index(s);
  FlatteningCache& cache = s.verification.flattenings;
  // Key cycles are built only on first request after each rebuild, since current_index resets
  // them.
  if (!cache.key_cycles) cache.key_cycles = std::make_unique<KeyCycles>(cache.index);
  return *cache.key_cycles;
}

FirstFlattenings& current_first_flattenings(Session& s) {
  current_index(s);
  return *s.verification.flattenings.firsts;
}

namespace {

FlatteningEnd replay(const RuleFlattenings& kept, WorkBudget& budget,
                     const FlatteningVisitor& visit) {
  // Each kept flattening costs one budget unit, and the visitor may stop the replay early.
  for (const Flattening& f : kept.all) {
    if (!budget.spend(1)) return FlatteningEnd::kOverBudget;
    budget.flattened();
    if (visit(f)) return FlatteningEnd::kAccepted;
  }
  // The kept cut flag reproduces how the original run ended, so a replay ends as a fresh run
  // would.
  return kept.cut ? FlatteningEnd::kCut : FlatteningEnd::kDone;
}

}  // namespace

// A run keeps what it made when it saw every flattening: it ended, and nothing was left out.
FlatteningEnd flatten_rule_bounded(Session& s, std::size_t position, WorkBudget& budget,
                                   const Unwanted& unwanted, const FlatteningVisitor& visit) {
  RuleIndex& index = current_index(s);
  FlatteningCache& cache = s.verification.flattenings;
  std::optional<RuleFlattenings>& kept = cache.rules[position];
  // Replay ignores `unwanted`: a rule is only kept from a run that left nothing out, so its list
  // is complete.
  if (kept) return replay(*kept, budget, visit);
  const IndexedRule& rule = index.rules[position];
  if (!unwanted) {
    // With no filter, a rule whose sole flattening the walk of first rules finds skips splaszcz.
    // The cost is one unit plus the lengths of its lists: three names and two used rules cost six
    // units. It is kept even if the visitor accepts it, because it is the whole list.
    if (std::optional<Flattening> sole = cache.firsts->sole(rule.conditions)) {
      if (!budget.spend(1 + sole->flat.size() + sole->used.size()))
        return FlatteningEnd::kOverBudget;
      ++cache.made;
      budget.flattened();
      const bool accepted = visit(*sole);
      if (cache.sharing) kept = RuleFlattenings{.all = {std::move(*sole)}, .cut = false};
      return accepted ? FlatteningEnd::kAccepted : FlatteningEnd::kDone;
    }
  }
  FlatteningBounds& bounds = *cache.bounds;
  bool left_out = false;
  RunFilter course;
  // The filter exists only with bounding on and a non-empty `unwanted`. Any refusal sets
  // `left_out`, which bars keeping this run.
  if (cache.bounding && unwanted)
    course = [&](std::span<const NameId> list, std::size_t passes) {
      if (!unwanted(list)) return RunCourse::kFollow;
      if (bounds.ends_within(list, passes)) {
        left_out = true;
        return RunCourse::kPassOver;
      }
      if (bounds.may_run_forever(list)) {
        left_out = true;
        return RunCourse::kCut;
      }
      return RunCourse::kFollow;
    };
  CutTest cut;
  if (cache.bounding)
    cut = [&](std::span<const NameId> names, std::size_t passes) {
      return bounds.surely_cuts(names, passes);
    };
  RuleFlattenings made;
  const FlatteningEnd end = splaszcz(
      index, rule.conditions, budget,
      [&](const Flattening& f) {
        ++cache.made;
        budget.flattened();
        if (cache.sharing) made.all.push_back(f);
        return visit(f);
      },
      course, cut);
  // Only a run that ended on its own (kDone or kCut) with nothing refused is kept. kAccepted and
  // kOverBudget ends saw only part of the list.
  if (cache.sharing && !left_out && (end == FlatteningEnd::kDone || end == FlatteningEnd::kCut)) {
    made.cut = end == FlatteningEnd::kCut;
    kept = std::move(made);
  }
  return end;
}

FlatteningEnd flatten_rule(Session& s, std::size_t position, WorkBudget& budget,
                           const FlatteningVisitor& visit) {
  return flatten_rule_bounded(s, position, budget, {}, visit);
}

FlatteningEnd run_end(Session& s, std::size_t position, WorkBudget& budget) {
  // The filter refuses every list and the visitor never accepts, so the result is just how the
  // runs end.
  return flatten_rule_bounded(
      s, position, budget, [](std::span<const NameId>) { return true; },
      [](const Flattening&) { return false; });
}

bool name_if_unflattenable(Session& s, std::size_t position, WorkBudget& budget) {
  const FlatteningEnd end = run_end(s, position, budget);
  if (end == FlatteningEnd::kCut) report_unflattenable_rule(s, current_index(s).rules[position].no);
  // A cut rule is reported but still counts as completed; only a spent budget returns false.
  return end != FlatteningEnd::kOverBudget;
}

void clear_flattenings(Session& s) {
  FlatteningCache& cache = s.verification.flattenings;
  cache.bounds.reset();
  cache.firsts.reset();
  cache.key_cycles.reset();
  cache.index.clear();
  cache.rules.clear();
  // The count of made flattenings restarts for the next load.
  cache.made = 0;
}

facts::Strings texts(const RuleIndex& index, const std::vector<NameId>& ids) {
  facts::Strings out;
  out.reserve(ids.size());
  for (NameId id : ids) out.push_back(index.text(id));
  return out;
}

}  // namespace qorm::verification
