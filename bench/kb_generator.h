// Synthetic knowledge bases for the benchmarks: the same seed always gives the same bytes.
#pragma once

#include <cstdint>
#include <string>

namespace qorm::bench {

struct RuleBaseShape {
  int rules = 100'000;
  int max_conditions = 6;        // each rule has 1 to max_conditions conditions
  int conclusions_per_rule = 3;  // about one conclusion per this many rules
  std::uint32_t seed = 1;
};

// The text of a rule-base file ("RU*.AUB", CR LF line ends) of that shape: numbered rules whose
// conditions are askable conditions or conclusions of rules before them (so chains grow deep),
// a few of them negated, then declared facts and disjunctive conclusions. About 100 bytes a rule.
std::string generate_rule_base(const RuleBaseShape& shape);

// A rule base in layers, as a consultation walks it: the rules of layer 0 have askable
// conditions only, those of each later layer conclusions of the layer below it (and now and then
// an askable condition), so every conclusion of the top layer reaches down to the askables.
struct LayeredShape {
  int rules = 1'000;
  int layers = 5;
  int rules_per_conclusion = 3;
  int max_conditions = 3;     // each rule has 1 to max_conditions conditions
  int askables_per_rule = 1;  // about rules / askables_per_rule askable conditions
  // Every askable condition used declared by a fact, so that a consultation asks nothing, and no
  // rule explained: the consultation is all inference.
  bool quiet = false;
  std::uint32_t seed = 1;
};

// Conclusions are named "layer<L>_<k>" and askable conditions "symptom_<k>"; a few conditions
// are negated and about one conclusion in ten is disjunctive. CR LF line ends.
std::string generate_layered_rule_base(const LayeredShape& shape);

// How many conclusions a layer has, and the name of the k-th of them.
int layered_conclusions(const LayeredShape& shape, int layer);
std::string layered_conclusion(int layer, int k);

}  // namespace qorm::bench
