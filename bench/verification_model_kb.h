// Model bases for the verification benchmark, beside a generated rule base: chains of
// arithmetical models of every kind with a few cycles, and relational models whose conclusions
// are the rule base's askable conditions and whose go-ahead conditions are its conclusions.
#pragma once

#include <cstdint>
#include <string>

#include "verification_kb.h"

namespace qorm::bench {

struct VerificationModelShape {
  int models = 1'000;
  int relational_percent = 40;    // the rest compute numbers
  int models_per_condition = 10;  // for each condition only models conclude, "state_<k>"
  int arithmetic_cycles = 2;      // cycles of three arithmetical models
  std::uint32_t seed = 5;
};

// The text of the model-base file ("MO*.AUB", CR LF line ends) for a rule base generated with
// `rules`. Numbers computed by models are "value_<k>", the arguments no model computes
// "reading_<k>". A relational model concludes an askable condition of the rules or a model
// condition, and waits on nothing, a conclusion of the rules or a model condition, a third each;
// so the joint test flattens the rules that conclude the go-ahead conditions and walks chains of
// models from the flattened conditions. The same shapes always give the same bytes.
inline std::string generate_verification_model_base(const VerificationModelShape& shape,
                                                    const VerificationShape& rules) {
  std::uint64_t state = shape.seed;
  const auto below = [&](int n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(std::max(1, n)));
  };
  const int symptoms = std::max(8, rules.rules);
  const int per_layer = std::max(1, rules.rules / rules.depth);
  const int conclusions = std::max(1, per_layer / rules.rules_per_conclusion);
  const auto quoted = [](const std::string& name) { return "\"" + name + "\""; };
  const auto rule_conclusion = [&] {
    return "layer" + std::to_string(below(rules.depth)) + "_" + std::to_string(below(conclusions));
  };
  const int model_conditions = std::max(1, shape.models / shape.models_per_condition);
  const auto model_condition = [&] { return "state_" + std::to_string(below(model_conditions)); };
  const int relational = shape.models * shape.relational_percent / 100;
  const int arithmetic = shape.models - relational;
  int computed = 0;  // values computed so far
  // An argument: a value computed before (so the arithmetical models form no cycle by
  // themselves), a reading, or a constant.
  const auto argument = [&] {
    const int pick = below(10);
    if (pick < 6 && computed > 0) return "value_" + std::to_string(below(computed));
    if (pick < 9) return "reading_" + std::to_string(below(shape.models));
    return std::to_string(below(100));
  };
  std::string text;
  int no = 0;
  const auto line = [&](const std::string& fact) { text += fact + "\r\n"; };
  static const char* const kOperations[] = {"+", "-", "*", "/", "min", "max"};
  static const char* const kRelations[] = {">", "==", "<", ">=", "<=", "><", "<>"};
  static const char* const kIntervals[] = {"<,<", "<=,<", "<,<=", "<=,<="};
  for (int i = 0; i < arithmetic; ++i) {
    const std::string result = quoted("value_" + std::to_string(computed));
    // Most compute with no go-ahead condition; some wait on a model condition.
    const std::string go_ahead = quoted(below(8) == 0 ? model_condition() : "No condition");
    const std::string n = std::to_string(++no);
    switch (below(10)) {
      case 0:
        line("model_e(" + n + "," + go_ahead + "," + result + ",\"+\",[" + quoted(argument()) +
             "," + quoted(argument()) + "," + quoted(argument()) + "],1,\"1\")");
        break;
      case 1:
        line("model_lin(" + n + "," + go_ahead + "," + result + ",[\"2\",\"3\"],[" +
             quoted(argument()) + "," + quoted(argument()) + "],1,\"1\")");
        break;
      case 2:
        line("model_poly(" + n + "," + go_ahead + "," + result + "," + quoted(argument()) +
             ",[\"1\",\"2\"],[1,2],1,\"1\")");
        break;
      default:
        line("model_b(" + n + "," + go_ahead + "," + result + "," + quoted(argument()) + "," +
             quoted(kOperations[below(6)]) + "," + quoted(argument()) + ",1,\"1\")");
    }
    ++computed;
  }
  for (int c = 0; c < shape.arithmetic_cycles; ++c) {
    const std::string base = "cycle" + std::to_string(c) + "_";
    for (int k = 0; k < 3; ++k)
      line("model_b(" + std::to_string(++no) + ",\"No condition\"," +
           quoted(base + std::to_string(k)) + "," + quoted(base + std::to_string((k + 1) % 3)) +
           ",\"+\",\"1\",1,\"1\")");
  }
  for (int i = 0; i < relational; ++i) {
    const std::string conclusion =
        quoted(below(2) == 0 ? "symptom_" + std::to_string(below(symptoms)) : model_condition());
    const int wait = below(3);
    const std::string go_ahead = quoted(wait == 0   ? "No condition"
                                        : wait == 1 ? rule_conclusion()
                                                    : model_condition());
    const std::string n = std::to_string(++no);
    if (below(8) == 0) {
      line("model_e(" + n + "," + go_ahead + "," + conclusion + "," + quoted(kIntervals[below(4)]) +
           ",[\"1\"," + quoted(argument()) + ",\"5\"],1,\"cf_sensor\")");
    } else {
      line("model_b(" + n + "," + go_ahead + "," + conclusion + "," + quoted(argument()) + "," +
           quoted(kRelations[below(7)]) + "," + quoted(argument()) + ",1,\"cf_sensor\")");
    }
  }
  return text;
}

}  // namespace qorm::bench
