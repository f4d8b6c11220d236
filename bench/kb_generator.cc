// The generator of synthetic rule bases.
#include "kb_generator.h"

#include <random>

namespace qorm::bench {
namespace {

// Draws from the raw engine, never from a distribution, whose results differ between
// standard libraries: the bytes of a seed must not.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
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
  const int conclusions = std::max(1, shape.rules / shape.conclusions_per_rule);
  const int askables = std::max(1, shape.rules / 2);
  std::string text;
  text.reserve(static_cast<std::size_t>(shape.rules) * 110);

  for (int no = 1; no <= shape.rules; ++no) {
    // Rule no concludes finding (no - 1) / conclusions_per_rule, so it may use any finding below.
    const int concludes = (no - 1) / shape.conclusions_per_rule;
    text += "rule(" + std::to_string(no) + ",\"" + conclusion(concludes % conclusions) + "\",[";
    const int n = 1 + draw.below(shape.max_conditions);
    for (int i = 0; i < n; ++i) {
      if (i > 0) text += ',';
      text += '"';
      if (draw.one_in(5)) text += 'n';
      text += concludes > 0 && draw.one_in(3) ? conclusion(draw.below(concludes))
                                              : askable(draw.below(askables));
      text += '"';
    }
    text += "]," + std::to_string(draw.below(2)) + ",\"0." + std::to_string(10 + draw.below(90)) +
            "\")\r\n";
  }
  for (int k = 0; k < askables / 100; ++k)
    text += "fact(\"" + askable(draw.below(askables)) + "\",\"0.5\")\r\n";
  for (int k = 0; k < conclusions / 50; ++k)
    text += "disjunctive_rule(\"" + conclusion(draw.below(conclusions)) + "\")\r\n";
  return text;
}

}  // namespace qorm::bench
