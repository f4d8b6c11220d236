// Go-ahead conditions of models: judged during a consultation, and checked when a model base loads.
#include "inference/go_ahead.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "inference/chaining_state.h"
#include "inference/model_blocking.h"
#include "inference/questioning.h"

namespace qorm::inference {
namespace {

bool askable(const Session& s, const std::string& g) {
  const facts::StrList* list = s.store.lista_warunkow_i_argumentow_dopytywalnych.first();
  return list != nullptr &&
         std::find(list->items.begin(), list->items.end(), g) != list->items.end();
}

// For each result: the go-ahead text of its first model, and whether another model's differs.
using GoAheads = std::unordered_map<std::string, std::pair<std::string, bool>>;

template <class Model>
void note_go_aheads(store::ModelTable<Model>& models, GoAheads& seen) {
  models.walk([&](const Model& m) {
    const auto [it, fresh] = seen.try_emplace(m.result, m.go_ahead, false);
    if (!fresh && it->second.first != m.go_ahead) it->second.second = true;
  });
}

// Gathered once per check, so that a large model base is checked in linear time.
GoAheads go_aheads_of_results(Session& s) {
  GoAheads seen;
  note_go_aheads(s.store.model_b, seen);
  note_go_aheads(s.store.model_e, seen);
  note_go_aheads(s.store.model_lin, seen);
  note_go_aheads(s.store.model_poly, seen);
  return seen;
}

template <class Model>
bool check_start_conditions(Session& s, store::ModelTable<Model>& models) {
  const GoAheads go_aheads = go_aheads_of_results(s);
  int no = 0;
  std::string result;
  const bool singular = models.walk_until([&](const Model& m) {
    if (m.go_ahead == "No condition" || go_aheads.at(m.result).second) return false;
    no = m.no;
    result = m.result;
    return true;
  });
  return !singular || blokowanie_modelu_arytmetycznego(s, no, result);
}

}  // namespace

bool sprawdz(Session& s, const std::string& g) { return judge_go_ahead(s, g).holds; }

GoAhead judge_go_ahead(Session& s, const std::string& g) {
  if (g == "No condition") return {.holds = true};
  bool asked = false;
  if (!resultant(s, g) && askable(s, g)) {
    asked = true;
    const std::optional<double> cf = pytaj(s, g);
    if (cf && *cf > 0.0) return {.holds = true, .acted = true};
  }
  if (const std::optional<double> cf = resultant(s, g)) return {.holds = *cf > 0.0, .acted = asked};
  if (s.inference.hipoteza.empty() || !s.hooks.ocena_hipotezy_cd) return {.acted = asked};
  const std::optional<double> cf = s.hooks.ocena_hipotezy_cd(g);
  return {.holds = cf && *cf > 0.0, .acted = true};
}

bool sprawdz_warunki_startowe_modeli(Session& s) {
  return sprawdz_warunki_startowe_modeli_podstawowych(s) &&
         sprawdz_warunki_startowe_modeli_rozwinietych(s) &&
         sprawdz_warunki_startowe_modeli_liniowych(s) &&
         sprawdz_warunki_startowe_modeli_wielomianowych(s);
}

bool sprawdz_warunki_startowe_modeli_podstawowych(Session& s) {
  return check_start_conditions(s, s.store.model_b);
}

bool sprawdz_warunki_startowe_modeli_rozwinietych(Session& s) {
  return check_start_conditions(s, s.store.model_e);
}

bool sprawdz_warunki_startowe_modeli_liniowych(Session& s) {
  return check_start_conditions(s, s.store.model_lin);
}

bool sprawdz_warunki_startowe_modeli_wielomianowych(Session& s) {
  return check_start_conditions(s, s.store.model_poly);
}

}  // namespace qorm::inference
