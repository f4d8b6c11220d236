// The relational test of the model base: go-ahead conditions that need the model's own conclusion.
#include "verification/relational_models.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "store/model_views.h"
#include "verification/components.h"
#include "verification/name_marks.h"
#include "verification/relational_chains.h"

namespace qorm::verification {
namespace {

void set_yes(FactTable<facts::Str>& flag) {
  if (!flag.contains([](const facts::Str& f) { return f.value == "YES"; })) flag.add({"YES"});
}

// Each number and conclusion is recorded once, whichever way it was found.
using Recorded = std::set<std::pair<int, std::string>>;

template <class Model>
void record_direct(Session& s, const Model& m, Recorded& recorded) {
  if (recorded.insert({m.no, m.result}).second)
    s.verification.model_relacyjny_sprzeczny.add({m.no, m.result});
  set_yes(s.verification.model_rela_sprzeczny);
}

// Depth first from the steps of relational model `source` along the chains, each condition
// entered once, until a step leads to the model's conclusion. The chain found holds the models of
// the steps from the last to the first; empty when there is none. False when the budget is spent.
bool find_cycle(const RelationalChains& chains, const Components& components, int source,
                NameMarks& visited, WorkBudget& budget, facts::Ints& chain) {
  struct Frame {
    ConditionId condition = 0;
    std::size_t next = 0;   // the next step to try
    std::size_t taken = 0;  // the step that led to the frame above
  };
  const RelationalModel& m = chains.relational[static_cast<std::size_t>(source)];
  std::vector<Frame> path{{.condition = m.conclusion}};
  while (!path.empty()) {
    Frame& top = path.back();
    const std::vector<ChainStep>& steps = chains.steps[static_cast<std::size_t>(top.condition)];
    if (top.next == steps.size()) {
      path.pop_back();
      continue;
    }
    if (!budget.spend(1)) return false;
    const std::size_t at = top.next++;
    const ChainStep& step = steps[at];
    // The first step is the examined model's own.
    if (path.size() == 1 && step.source != source) continue;
    if (step.next == m.conclusion) {
      path.back().taken = at;
      for (const Frame& f : path) {
        const ChainStep& taken = chains.steps[static_cast<std::size_t>(f.condition)][f.taken];
        chain.insert(chain.end(), taken.models, taken.models + taken.model_count);
      }
      std::reverse(chain.begin(), chain.end());
      return budget.spend(chain.size());
    }
    // A condition off the conclusion's cycles never leads back to it.
    if (!components.together(step.next, m.conclusion) ||
        !visited.mark(static_cast<std::size_t>(step.next)))
      continue;
    top.taken = at;
    path.push_back({.condition = step.next});
  }
  return true;
}

}  // namespace

bool badaj_sprzecznosc_modeli_relacyjnych(Session& s, WorkBudget& budget) {
  Recorded recorded;
  s.store.model_b.walk([&](const facts::model_b& m) {
    if (store::is_basic_relation(m.op) && m.go_ahead == m.result) record_direct(s, m, recorded);
  });
  s.store.model_e.walk([&](const facts::model_e& m) {
    if (store::is_extended_relation(m.op) && m.go_ahead == m.result) record_direct(s, m, recorded);
  });
  RelationalChains chains;
  build_relational_chains(chains, s.store);
  NameMarks visited(chains.names.size());
  std::vector<std::vector<int>> edges(chains.names.size());
  for (std::size_t c = 0; c < chains.steps.size(); ++c)
    for (const ChainStep& step : chains.steps[c]) edges[c].push_back(step.next);
  const Components components = strongly_connected(edges);
  for (std::size_t i = 0; i < chains.relational.size(); ++i) {
    budget.position(i, chains.relational.size());
    const RelationalModel& m = chains.relational[i];
    const std::string& conclusion = chains.names[static_cast<std::size_t>(m.conclusion)];
    if (!budget.spend(1)) return false;
    if (m.go_ahead == m.conclusion || recorded.count({m.no, conclusion}) > 0 ||
        !components.on_cycle(m.conclusion))
      continue;
    visited.clear();
    facts::Ints chain;
    if (!find_cycle(chains, components, static_cast<int>(i), visited, budget, chain)) return false;
    if (chain.empty()) continue;
    recorded.insert({m.no, conclusion});
    s.verification.relational_model_cycle.add({m.no, std::move(chain), conclusion});
    set_yes(s.verification.model_rela_sprzeczny);
  }
  return true;
}

}  // namespace qorm::verification
