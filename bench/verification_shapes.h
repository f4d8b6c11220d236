// Rule bases of the shapes people build, for the verification benchmark: layers of conclusions
// drawn from the layer below and the askables, plain chains, a base of the peers harness' shape,
// and cycles of rules.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace qorm::bench {

// A small linear congruential generator: the same seed always gives the same base.
class ShapeRandom {
 public:
  explicit ShapeRandom(std::uint64_t seed) : state_(seed) {}
  int below(int n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(std::max(1, n)));
  }

 private:
  std::uint64_t state_;
};

inline std::string rule_line(int no, const std::string& conclusion,
                             const std::vector<std::string>& conditions) {
  std::string text = "rule(" + std::to_string(no) + ",\"" + conclusion + "\",[";
  for (std::size_t i = 0; i < conditions.size(); ++i)
    text += (i > 0 ? ",\"" : "\"") + conditions[i] + "\"";
  return text + "],1,\"0.5\")\r\n";
}

// `layers` layers of `conclusions` conclusions, each concluded by `per_conclusion` rules of
// `conditions` distinct conditions; the first layer draws them from `askables` askable
// conditions, the others from the conclusions of the layer below and the askables alike.
struct DrawnLayersShape {
  int layers = 5;
  int conclusions = 100;
  int per_conclusion = 2;
  int conditions = 3;
  int askables = 300;
  std::uint64_t seed = 1;
  bool askables_above = true;  // false: the layers above the first draw from the layer below only
};

inline std::string generate_drawn_layers_rule_base(const DrawnLayersShape& shape) {
  ShapeRandom random(shape.seed);
  std::string text;
  int no = 0;
  for (int layer = 0; layer < shape.layers; ++layer) {
    const int offered = layer > 0 && !shape.askables_above ? 0 : shape.askables;
    const int pool = offered + (layer > 0 ? shape.conclusions : 0);
    for (int k = 0; k < shape.conclusions; ++k) {
      for (int r = 0; r < shape.per_conclusion; ++r) {
        std::vector<std::string> conditions;
        while (static_cast<int>(conditions.size()) < std::min(shape.conditions, pool)) {
          const int pick = random.below(pool);
          const std::string name = pick < offered ? "sign_" + std::to_string(pick)
                                                  : "c" + std::to_string(layer - 1) + "_" +
                                                        std::to_string(pick - offered);
          if (std::find(conditions.begin(), conditions.end(), name) == conditions.end())
            conditions.push_back(name);
        }
        text += rule_line(++no, "c" + std::to_string(layer) + "_" + std::to_string(k), conditions);
      }
    }
  }
  return text;
}

// The peers harness' shape: `rules` rules in `layers` layers, the rules of a layer in conclusion
// groups of 1 to 2K-1 rules, each rule with 1 to C distinct conditions, at least one of them a
// conclusion of the layer below and the others one too at 85 per cent; one condition in twelve
// negated.
inline std::string generate_peers_like_rule_base(int rules, int layers, int per_conclusion,
                                                 int conditions, std::uint64_t seed) {
  ShapeRandom random(seed);
  const int askables = std::max(8, rules * 3 / 10);
  std::vector<std::vector<std::string>> concluded(static_cast<std::size_t>(layers));
  std::string text;
  int no = 0;
  for (int layer = 0; layer < layers; ++layer) {
    const int in_layer = rules / layers + (layer < rules % layers ? 1 : 0);
    const std::vector<std::string>* below =
        layer > 0 ? &concluded[static_cast<std::size_t>(layer - 1)] : nullptr;
    const auto draw = [&](bool from_below) {
      std::string name =
          from_below
              ? (*below)[static_cast<std::size_t>(random.below(static_cast<int>(below->size())))]
              : "A" + std::to_string(random.below(askables));
      return random.below(12) == 0 ? "n" + name : name;
    };
    for (int done = 0; done < in_layer;) {
      const int group = std::min(in_layer - done, 1 + random.below(2 * per_conclusion - 1));
      const std::string conclusion =
          "C" + std::to_string(layer) + "_" +
          std::to_string(concluded[static_cast<std::size_t>(layer)].size());
      concluded[static_cast<std::size_t>(layer)].push_back(conclusion);
      for (int r = 0; r < group; ++r, ++done) {
        std::vector<std::string> names;
        const int count = 1 + random.below(conditions);
        for (int tries = 0; static_cast<int>(names.size()) < count && tries < 50; ++tries) {
          const bool from_below = below != nullptr && (names.empty() || random.below(100) < 85);
          const std::string name = draw(from_below);
          if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
        text += rule_line(++no, conclusion, names);
      }
    }
  }
  return text;
}

// A chain of `rules` rules, each concluding one name from the name before it and an askable.
inline std::string generate_chain_rule_base(int rules) {
  std::string text;
  for (int k = 0; k < rules; ++k) {
    std::vector<std::string> conditions{"s" + std::to_string(k)};
    if (k > 0) conditions.insert(conditions.begin(), "x" + std::to_string(k - 1));
    text += rule_line(k + 1, "x" + std::to_string(k), conditions);
  }
  return text;
}

// One cycle of `rules` rules, each concluding the one condition of the rule before it.
inline std::string generate_cycle_rule_base(int rules) {
  std::string text;
  for (int k = 0; k < rules; ++k)
    text += rule_line(k + 1, "y" + std::to_string(k), {"y" + std::to_string((k + 1) % rules)});
  return text;
}

// Rules `first` to `first + length - 1` concluding c0 .. c(length-1) round a cycle, each from the
// next name of the cycle and an askable condition of its own.
inline std::string cycle_with_askables(int first, int length) {
  std::string text;
  for (int k = 0; k < length; ++k)
    text += rule_line(first + k, "c" + std::to_string(k),
                      {"c" + std::to_string((k + 1) % length), "x" + std::to_string(k)});
  return text;
}

// A cycle of `rules` - 1 rules, each with an askable condition besides the next name of the
// cycle, and one rule h <- c0, y that leads into it.
inline std::string generate_askable_cycle_rule_base(int rules) {
  return cycle_with_askables(1, rules - 1) + rule_line(rules, "h", {"c0", "y"});
}

// The cycle of generate_askable_cycle_rule_base through a disjunctive conclusion: c0 is
// concluded by the rule of the cycle and, after it, by a rule of one askable condition.
inline std::string generate_disjunctive_cycle_rule_base(int rules) {
  return "disjunctive_rule(\"c0\")\r\n" + cycle_with_askables(1, rules - 1) +
         rule_line(rules, "c0", {"z"});
}

// A chain of half the rules, a0 <- a1, s0 down to the rule that enters the cycle of the other
// half at c0, each rule with an askable condition besides.
inline std::string generate_chain_into_cycle_rule_base(int rules) {
  const int chain = rules / 2;
  std::string text;
  for (int k = 0; k < chain; ++k)
    text += rule_line(
        k + 1, "a" + std::to_string(k),
        {k + 1 < chain ? "a" + std::to_string(k + 1) : std::string("c0"), "s" + std::to_string(k)});
  return text + cycle_with_askables(chain + 1, rules - chain);
}

// Where the name that leads on stands among the conditions of a rule of a chain or a cycle: first,
// between two askable conditions, or last.
enum class Lead { kFirst, kMiddle, kLast };

inline std::vector<std::string> leading(const std::string& next, int k, Lead lead) {
  const std::string x = "x" + std::to_string(k);
  switch (lead) {
    case Lead::kFirst:
      return {next, x};
    case Lead::kMiddle:
      return {x, next, "y" + std::to_string(k)};
    case Lead::kLast:
      break;
  }
  return {x, next};
}

// Rules `first` to `first + length - 1` concluding c(from) .. c(from + length - 1), each from the
// next name and askable conditions of its own; the last from `last`.
inline std::string chain_of(int first, int from, int length, const std::string& last, Lead lead) {
  std::string text;
  for (int k = 0; k < length; ++k) {
    const std::string next = k + 1 < length ? "c" + std::to_string(from + k + 1) : last;
    text += rule_line(first + k, "c" + std::to_string(from + k), leading(next, from + k, lead));
  }
  return text;
}

// The shapes of bases with one cycle whose flattenings come out, on top of the cycles of
// "Flattening all rules" above; `closed` false leaves out the rule that closes the cycle, which
// gives the same base without it. Each takes `rules` rules when closed.
//
// A chain c0 <- c1 ... down to c(n-2), which a rule of one askable condition concludes and then
// the rule c(n-2) <- c(n-2), w that names its own conclusion, a common slip.
inline std::string generate_chain_with_self_loop(int rules, Lead lead, bool closed) {
  const std::string bottom = "c" + std::to_string(rules - 2);
  std::string text = chain_of(1, 0, rules - 2, bottom, lead) + rule_line(rules - 1, bottom, {"s"});
  if (closed) text += rule_line(rules, bottom, {bottom, "w"});
  return text;
}

// The ring c0 <- c1 ... c(n-1) <- c0; open, c(n-1) is askable.
inline std::string generate_ring(int rules, Lead lead, bool closed) {
  return chain_of(1, 0, closed ? rules : rules - 1, closed ? "c0" : "c" + std::to_string(rules - 1),
                  lead);
}

// A chain of half the rules down to c0, which a rule of one askable condition concludes first
// and the ring of the other half after it.
inline std::string generate_disjunctive_entry(int rules, Lead lead, bool closed) {
  const int chain = rules / 2;
  const int ring = rules - chain - 1;
  std::string text = "disjunctive_rule(\"r0\")\r\n";
  for (int k = 0; k < chain; ++k)
    text += rule_line(
        k + 1, "a" + std::to_string(k),
        leading(k + 1 < chain ? "a" + std::to_string(k + 1) : std::string("r0"), rules + k, lead));
  text += rule_line(chain + 1, "r0", {"z"});
  for (int k = 0; k < ring; ++k) {
    if (!closed && k + 1 == ring) break;
    const std::string next = k + 1 < ring ? "r" + std::to_string(k + 1) : std::string("r0");
    text += rule_line(chain + 2 + k, "r" + std::to_string(k), leading(next, k, lead));
  }
  return text;
}

// A chain of half the rules whose last rule needs the negation of r0, a name of the ring of the
// other half.
inline std::string generate_negated_entry(int rules, Lead lead, bool closed) {
  const int chain = rules / 2;
  const int ring = rules - chain;
  std::string text;
  for (int k = 0; k < chain; ++k)
    text += rule_line(
        k + 1, "a" + std::to_string(k),
        leading(k + 1 < chain ? "a" + std::to_string(k + 1) : std::string("nr0"), rules + k, lead));
  for (int k = 0; k < ring; ++k) {
    if (!closed && k + 1 == ring) break;
    const std::string next = k + 1 < ring ? "r" + std::to_string(k + 1) : std::string("r0");
    text += rule_line(chain + 1 + k, "r" + std::to_string(k), leading(next, k, lead));
  }
  return text;
}

// A model base of one chain of `models` arithmetical models, each computing its value from the
// value of the model before it.
inline std::string generate_model_chain_base(int models) {
  std::string text;
  for (int k = 0; k < models; ++k)
    text += "model_b(" + std::to_string(k + 1) + ",\"No condition\",\"value_" + std::to_string(k) +
            "\",\"" + (k > 0 ? "value_" + std::to_string(k - 1) : std::string("reading")) +
            "\",\"+\",\"1\",1,\"1\")\r\n";
  return text;
}

}  // namespace qorm::bench
