// The generator of synthetic rule bases.
#include "kb_generator.h"

#include <algorithm>
#include <random>
#include <vector>

namespace qorm::bench {
namespace {

// Draws from the raw engine, never from a distribution, whose results differ between
// standard libraries: the bytes of a seed must not.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  // Takes the raw 32-bit output modulo n, giving 0 to n - 1; n must be positive.
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  bool one_in(int n) { return below(n) == 0; }

 private:
  std::mt19937 engine_;
};

std::string askable(int k) { return "symptom_" + std::to_string(k); }
std::string conclusion(int k) { return "finding_" + std::to_string(k); }

}  // namespace

std::string generate_rule_base(const RuleBaseShape& shape) {
  Draw draw(shape.seed);
  // At least one finding even for tiny bases: 100,000 rules at 3 a conclusion give 33,333
  // findings, 2 rules at 3 give 1.
  const int conclusions = std::max(1, shape.rules / shape.conclusions_per_rule);
  const int askables = std::max(1, shape.rules / 2);
  std::string text;
  text.reserve(static_cast<std::size_t>(shape.rules) * 110);

  for (int no = 1; no <= shape.rules; ++no) {
    // Rule no concludes finding (no - 1) / conclusions_per_rule, so it may use any finding below.
    const int concludes = (no - 1) / shape.conclusions_per_rule;
    // The modulo wraps the last partial group: 10 rules at 3 give 3 findings, and rule 10
    // (concludes 3) names finding_0.
    text += "rule(" + std::to_string(no) + ",\"" + conclusion(concludes % conclusions) + "\",[";
    const int n = 1 + draw.below(shape.max_conditions);
    for (int i = 0; i < n; ++i) {
      if (i > 0) text += ',';
      text += '"';
      // One condition in five is prefixed with 'n', which marks it as negated.
      if (draw.one_in(5)) text += 'n';
      // Only findings below `concludes` may be used, so every concluded condition comes from
      // earlier rules. `one_in(3)` is drawn only when concludes > 0, so reordering these tests
      // changes the bytes a seed gives.
      text += concludes > 0 && draw.one_in(3) ? conclusion(draw.below(concludes))
                                              : askable(draw.below(askables));
      text += '"';
    }
    // A display flag of 0 or 1, and a certainty from "0.10" to "0.99".
    text += "]," + std::to_string(draw.below(2)) + ",\"0." + std::to_string(10 + draw.below(90)) +
            "\")\r\n";
  }
  // One fact per hundred askables, e.g. 50,000 askables give 500; a drawn askable may repeat.
  for (int k = 0; k < askables / 100; ++k)
    text += "fact(\"" + askable(draw.below(askables)) + "\",\"0.5\")\r\n";
  for (int k = 0; k < conclusions / 50; ++k)
    text += "disjunctive_rule(\"" + conclusion(draw.below(conclusions)) + "\")\r\n";
  return text;
}

int layered_conclusions(const LayeredShape& shape, int layer) {
  // The remainder goes to the first layers: 1,000 rules in 3 layers give 334, 333 and 333.
  const int per_layer = shape.rules / shape.layers + (layer < shape.rules % shape.layers ? 1 : 0);
  return std::max(1, per_layer / shape.rules_per_conclusion);
}

std::string layered_conclusion(int layer, int k) {
  return "layer" + std::to_string(layer) + "_" + std::to_string(k);
}

std::string generate_layered_rule_base(const LayeredShape& shape) {
  Draw draw(shape.seed);
  const int askables = std::max(1, shape.rules / shape.askables_per_rule);
  std::string text;
  text.reserve(static_cast<std::size_t>(shape.rules) * 110);
  std::string disjunctive;
  std::vector<bool> used(static_cast<std::size_t>(askables));
  int no = 0;
  for (int layer = 0; layer < shape.layers; ++layer) {
    const int conclusions = layered_conclusions(shape, layer);
    const int rules = shape.rules / shape.layers + (layer < shape.rules % shape.layers ? 1 : 0);
    for (int i = 0; i < rules; ++i) {
      // Cycling k gives each conclusion of the layer about rules_per_conclusion rules.
      const int k = i % conclusions;
      text += "rule(" + std::to_string(++no) + ",\"" + layered_conclusion(layer, k) + "\",[";
      const int n = 1 + draw.below(shape.max_conditions);
      for (int c = 0; c < n; ++c) {
        if (c > 0) text += ',';
        text += '"';
        if (draw.one_in(8)) text += 'n';
        // In layers above 0, three conditions in four name a conclusion of the layer just below.
        if (layer > 0 && !draw.one_in(4)) {
          text += layered_conclusion(layer - 1, draw.below(layered_conclusions(shape, layer - 1)));
        } else {
          const int k = draw.below(askables);
          // Records each askable used, so that a quiet base declares a fact for every one of them.
          used[static_cast<std::size_t>(k)] = true;
          text += askable(k);
        }
        text += '"';
      }
      // Drawn even when quiet, so quiet and non-quiet bases share the same draw sequence.
      const int display = draw.below(2);
      text += "]," + std::to_string(shape.quiet ? 0 : display) + ",\"0." +
              std::to_string(10 + draw.below(90)) + "\")\r\n";
      // `i < conclusions` holds only for a conclusion's first rule, so no conclusion is declared
      // disjunctive twice.
      if (i < conclusions && draw.one_in(10))
        disjunctive += "disjunctive_rule(\"" + layered_conclusion(layer, k) + "\")\r\n";
    }
  }
  if (shape.quiet)
    for (int k = 0; k < askables; ++k)
      if (used[static_cast<std::size_t>(k)])
        text +=
            "fact(\"" + askable(k) + "\",\"0." + std::to_string(10 + draw.below(90)) + "\")\r\n";
  // Disjunctive declarations come after all rules and facts.
  return text + disjunctive;
}

}  // namespace qorm::bench
