// Rule bases for the verification benchmark: layers of rules whose flattened versions multiply
// with the depth, with self-contradictions, subset rules and a cycle injected.
#pragma once

#include <cstdint>
#include <string>

namespace qorm::bench {

struct VerificationShape {
  int rules = 1'000;
  int depth = 5;                 // layers of conclusions; layer 0 needs askable conditions only
  int rules_per_conclusion = 2;  // so a rule of layer L has about this to the power L versions
  int conditions_per_rule = 3;   // one conclusion of the layer below, the others askable
  int self_contradictions = 2;   // in each layer, rules that need a condition and its negation
  int subset_rules = 2;          // in each layer, rules that need a subset of another's conditions
  bool cycle = true;             // two rules that conclude each other's condition, used above
  std::uint32_t seed = 3;
};

// The text of the rule-base file ("RU*.AUB", CR LF line ends). Conclusions are named
// "layer<L>_<k>", askable conditions "symptom_<k>", the cycle "loop_a" and "loop_b"; the same
// shape always gives the same bytes.
inline std::string generate_verification_rule_base(const VerificationShape& shape) {
  std::uint64_t state = shape.seed;
  const auto below = [&](int n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
  };
  const int symptoms = std::max(8, shape.rules);
  const auto symptom = [&] { return "symptom_" + std::to_string(below(symptoms)); };
  const auto conclusion = [](int layer, int k) {
    return "layer" + std::to_string(layer) + "_" + std::to_string(k);
  };
  const int per_layer = std::max(1, shape.rules / shape.depth);
  const int conclusions = std::max(1, per_layer / shape.rules_per_conclusion);
  std::string text;
  int no = 0;
  const auto rule = [&](const std::string& concluded, const std::string& conditions) {
    text += "rule(" + std::to_string(++no) + ",\"" + concluded + "\",[" + conditions +
            "],1,\"0.5\")\r\n";
  };
  for (int layer = 0; layer < shape.depth; ++layer) {
    for (int i = 0; i < per_layer; ++i) {
      const int k = i % conclusions;
      std::string conditions;
      for (int c = 0; c < shape.conditions_per_rule; ++c) {
        const std::string name =
            c == 0 && layer > 0 ? conclusion(layer - 1, below(conclusions)) : symptom();
        conditions += (c > 0 ? ",\"" : "\"") + name + "\"";
      }
      if (layer == shape.depth - 1 && i == 0 && shape.cycle) conditions += ",\"loop_a\"";
      rule(conclusion(layer, k), conditions);
      if (i < shape.self_contradictions) {
        const std::string s = symptom();
        rule(conclusion(layer, k), "\"" + s + "\",\"n" + s + "\"");
      }
      if (i < shape.subset_rules) {
        const std::size_t cut = conditions.rfind(",\"");
        rule(conclusion(layer, k),
             cut == std::string::npos ? conditions : conditions.substr(0, cut));
      }
    }
  }
  if (shape.cycle) {
    rule("loop_a", "\"loop_b\",\"" + symptom() + "\"");
    rule("loop_b", "\"loop_a\"");
  }
  return text;
}

}  // namespace qorm::bench
