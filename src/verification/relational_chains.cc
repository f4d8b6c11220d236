// The steps of the chains of relational models, built from the basic and extended models.
#include "verification/relational_chains.h"

#include <algorithm>

#include "store/model_views.h"

namespace qorm::verification {
namespace {

// Returns the id of `name`, giving a new name the next free id and an empty steps list at the same
// time, so `steps` always has one entry per id; e.g. interning "p", "q", "p" yields 0, 1, 0 and
// leaves two step lists.
ConditionId intern(RelationalChains& chains, const std::string& name) {
  const auto [it, added] = chains.ids.emplace(name, static_cast<ConditionId>(chains.names.size()));
  if (added) {
    chains.names.push_back(name);
    chains.steps.emplace_back();
  }
  return it->second;
}

// An arithmetical basic model, kept under the result it computes, that becomes the second model of
// a two-model step when a relational basic model takes that result as an argument.
struct Feeder {
  int no = 0;
  int position = 0;  // in the basic models, to merge the feeders of two arguments in table order
  std::string result;
  ConditionId go_ahead = 0;
};

}  // namespace

// Resets `chains` first, so ids from an earlier build are discarded. `position` counts every basic
// model, relational or not, so feeders can later be ordered against one another by their place in
// the table.
void build_relational_chains(RelationalChains& chains, store::Tables& models) {
  chains = RelationalChains{};
  struct Basic {
    int source = 0;
    std::string arg1;
    std::string arg2;
  };
  std::vector<Basic> basic;
  std::unordered_map<std::string, std::vector<Feeder>> feeders;  // arithmetical, by result
  int position = 0;
  models.model_b.walk([&](const facts::model_b& m) {
    if (store::is_basic_relation(m.op)) {
      basic.push_back({static_cast<int>(chains.relational.size()), m.arg1, m.arg2});
      chains.relational.push_back({m.no, intern(chains, m.result), intern(chains, m.go_ahead)});
    } else {
      feeders[m.result].push_back({m.no, position, m.result, intern(chains, m.go_ahead)});
    }
    ++position;
  });
  // Extended relational models are appended after all basic ones, so their steps follow the basic
  // models' one-model steps; extended models of other operations are skipped and their names are
  // never interned.
  models.model_e.walk([&](const facts::model_e& m) {
    if (store::is_extended_relation(m.op))
      chains.relational.push_back({m.no, intern(chains, m.result), intern(chains, m.go_ahead)});
  });
  // All one-model steps are added before any two-model step, so in each condition's list the
  // models' own go-ahead steps come first.
  for (int i = 0; i < static_cast<int>(chains.relational.size()); ++i) {
    const RelationalModel& m = chains.relational[static_cast<std::size_t>(i)];
    chains.steps[static_cast<std::size_t>(m.conclusion)].push_back(
        {.models = {m.no, 0}, .model_count = 1, .next = m.go_ahead, .source = i});
  }
  for (const Basic& b : basic) {
    const RelationalModel& m = chains.relational[static_cast<std::size_t>(b.source)];
    std::vector<const Feeder*> found;
    // When both arguments are the same name the second lookup is skipped, so each feeder of that
    // name is gathered once.
    for (const std::string* arg : {&b.arg1, &b.arg2}) {
      const auto it = feeders.find(*arg);
      if (it == feeders.end() || (arg == &b.arg2 && b.arg2 == b.arg1)) continue;
      for (const Feeder& f : it->second) found.push_back(&f);
    }
    // Sorting the gathered feeders by table position merges the two arguments' lists into one
    // table order.
    std::sort(found.begin(), found.end(),
              [](const Feeder* x, const Feeder* y) { return x->position < y->position; });
    std::vector<ChainStep>& steps = chains.steps[static_cast<std::size_t>(m.conclusion)];
    for (const Feeder* f : found) {
      if (f->no == m.no) continue;
      const ChainStep step{
          .models = {m.no, f->no}, .model_count = 2, .next = f->go_ahead, .source = b.source};
      // Once for each argument it computes.
      if (f->result == b.arg1) steps.push_back(step);
      // With both arguments the same name, a feeder gathered once still passes both tests: for M
      // comparing x with x and F computing x, two identical steps are added.
      if (f->result == b.arg2) steps.push_back(step);
    }
  }
}

}  // namespace qorm::verification
