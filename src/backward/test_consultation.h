// A backward consultation on the scripted test session, over bases loaded from text, for the
// tests of the goal evaluation.
#pragma once

#include <optional>
#include <string>

#include "backward/goal_evaluation.h"
#include "inference/test_session.h"
#include "testing/knowledge_base.h"

namespace qorm::backward {

// Rule 1: X if A (0.8), shown; rule 2: X if B and C (0.5), silent.
inline const char* const kTwoRules =
    "rule(1,\"X\",[\"A\"],1,\"0.8\")\n"
    "rule(2,\"X\",[\"B\",\"C\"],0,\"0.5\")\n";

struct TestConsultation : inference::ConsultationTest<Session> {
  // `rules` and `models` are the texts of a rule base and a model base; `answers` the script.
  explicit TestConsultation(const std::string& rules, const std::string& answers = "",
                            const std::string& models = "")
      : inference::ConsultationTest<Session>(answers) {
    testing::load_rule_base_text(s, rules);
    if (!models.empty()) testing::load_model_base_text(s, models);
    s.inference.wypadkowa_prbd.add({"No condition", 1.0});
    evaluate_go_ahead_conditions_backwards(s);
  }

  // The consultation of `hypothesis`, as the consultation command starts it.
  std::optional<double> consult(const std::string& hypothesis) {
    s.inference.hipoteza.add({hypothesis});
    return ocena_hipotezy(s, hypothesis);
  }

  std::string pending(const std::string& conclusion) {
    const facts::pending_list* p = s.store.lista_numerow_regul_kumulatywnych.first_with(conclusion);
    if (p == nullptr) p = s.store.lista_numerow_regul_dysjunktywnych.first_with(conclusion);
    if (p == nullptr) return "none";
    std::string out = "[";
    for (int n : p->rule_numbers) out += (out.size() > 1 ? "," : "") + std::to_string(n);
    return out + "]";
  }
};

}  // namespace qorm::backward
