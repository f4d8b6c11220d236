// A backward consultation on the scripted test session, over bases loaded from text, for the
// tests of the goal evaluation.
#pragma once

#include <optional>
#include <string>

#include "backward/goal_evaluation.h"
#include "inference/test_session.h"
#include "store/askable_conditions.h"
#include "store/fact_file.h"
#include "store/lists.h"
#include "store/model_lists.h"
#include "store/sections.h"

namespace qorm::backward {

// Rule 1: X if A (0.8), shown; rule 2: X if B and C (0.5), silent.
inline const char* const kTwoRules =
    "rule(1,\"X\",[\"A\"],1,\"0.8\")\n"
    "rule(2,\"X\",[\"B\",\"C\"],0,\"0.5\")\n";

struct TestConsultation : inference::TestSession {
  // `rules` and `models` are the texts of a rule base and a model base; `answers` the script.
  explicit TestConsultation(const std::string& rules, const std::string& answers = "",
                            const std::string& models = "")
      : inference::TestSession(answers) {
    load(store::rule_base_section(s.store), rules);
    const facts::Strings askable = store::wyznacz_warunki_dopytywalne(s);
    store::pamietaj_liste_dopytywalnych(s, askable);
    store::pamietaj_warunki_dopytywalne(s, askable);
    if (!models.empty()) {
      load(store::model_base_section(s.store), models);
      s.store.nazwa_mo.add({"MOTEST.AUB"});
      store::wyznacz_i_pamietaj_argumenty_modeli(s);
      store::wyznacz_i_pamietaj_wnioski_modeli(s);
      store::wyznacz_i_pamietaj_warunki_stosowania_modeli(s);
      store::wyznacz_i_pamietaj_wyniki_modeli(s);
      store::redukuj_warunki_dopytywalne(s);
      store::wyznacz_dopytywalne_zmienne(s);
      store::wyznacz_warunki_i_argumenty_dopytywalne(s);
    }
    s.inference.wypadkowa_prbd.add({"No condition", 1.0});
    s.hooks.ocena_hipotezy_cd = ocena_hipotezy_cd;
  }

  void load(const store::Section& section, const std::string& text) {
    store::LoadError error;
    if (!store::load_section_text(section, text, error))
      throw std::runtime_error("bad test base, line: " + error.line);
  }

  // The consultation of `hypothesis`, as the consultation command starts it.
  std::optional<double> consult(const std::string& hypothesis) {
    s.inference.hipoteza.add({hypothesis});
    return ocena_hipotezy(s, hypothesis);
  }

  std::string pending(const std::string& conclusion) {
    const facts::lista_numerow_regul* p =
        s.inference.lista_numerow_regul_kumulatywnych.first_with(conclusion);
    if (p == nullptr) p = s.inference.lista_numerow_regul_dysjunktywnych.first_with(conclusion);
    if (p == nullptr) return "none";
    std::string out = "[";
    for (int n : p->rule_numbers) out += (out.size() > 1 ? "," : "") + std::to_string(n);
    return out + "]";
  }
};

}  // namespace qorm::backward
