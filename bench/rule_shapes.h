// The rule bases of the shapes people build, by name, and constraints drawn over a loaded base,
// for the benchmarks of the joint diagnosis and the analysis.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/session.h"
#include "verification_shapes.h"

namespace qorm::bench {

// Drawn layers of 1,000 and of 2,700 rules, chains of 1,452 and 10,000 rules, a base of the
// peers harness' shape, whose flattenings are beyond counting, and 1,000 rules in layers drawn
// from the layer below only.
inline const std::vector<std::pair<const char*, std::string>>& rule_base_shapes() {
  static const std::vector<std::pair<const char*, std::string>> shapes{
      {"layered_1000", generate_drawn_layers_rule_base({})},
      {"chain_1452", generate_chain_rule_base(1'452)},
      {"chain_10000", generate_chain_rule_base(10'000)},
      {"layered_2700", generate_drawn_layers_rule_base({.layers = 3, .conclusions = 450})},
      {"peers_like_1000", generate_peers_like_rule_base(1'000, 5, 3, 3, 1)},
      {"layers_below_1000", generate_drawn_layers_rule_base({.askables_above = false})},
  };
  return shapes;
}

// `count` constraints of two or three members each, four in five askable conditions of the
// loaded base and the others concluded names, drawn with `seed`.
inline std::vector<facts::constraint> drawn_constraints(store::Session& s, int count,
                                                        std::uint64_t seed) {
  std::vector<std::string> askables;
  s.store.dopytywalny.walk([&](const facts::Str& a) { askables.push_back(a.value); });
  std::vector<std::string> concluded;
  s.store.rule.walk([&](const facts::rule& r) { concluded.push_back(r.conclusion); });
  ShapeRandom random(seed);
  const auto draw = [&] {
    const std::vector<std::string>& from =
        random.below(5) > 0 || concluded.empty() ? askables : concluded;
    return from[static_cast<std::size_t>(random.below(static_cast<int>(from.size())))];
  };
  std::vector<facts::constraint> out;
  for (int no = 1; no <= count; ++no) {
    facts::constraint& c = out.emplace_back(facts::constraint{.no = no, .conditions = {}});
    for (int i = 0; i < 2 + no % 2; ++i) c.conditions.push_back(draw());
  }
  return out;
}

}  // namespace qorm::bench
