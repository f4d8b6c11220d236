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

}  // namespace qorm::bench
