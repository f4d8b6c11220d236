// The backward consultation command, from the pick of a hypothesis to the end of consultation.
#include "backward/backward_chaining.h"

#include <optional>
#include <string>
#include <utility>

#include "backward/consultation_end.h"
#include "backward/goal_evaluation.h"
#include "backward/hypothesis_candidates.h"
#include "dialogs/pick_dialogs.h"
#include "platform/upper_case.h"
#include "store/report.h"

namespace qorm::backward {
namespace {

// The texts of the pick and the announcement, by type of hypothesis and model base.
struct Variant {
  const char* prompt;
  const char* title;
  const char* report_heading;
  const char* note_heading;
  const char* note_ending;
};

Variant variant(bool narrow, bool model_base) {
  if (narrow)
    return {"Choose a narrow-sense hypothesis!",
            model_base ? "Narrow-sense hypothesis" : "Narrow-sense hypotheses",
            "The narrow-sense hypothesis:   ", "The narrow-sense hypothesis:  ", "\nis verified."};
  return {"Choose a wide-sense hypothesis!", "Wide-sense hypotheses",
          "The wide-sense hypothesis:   ", "The wide-sense hypothesis:  ",
          model_base ? "\nis verified." : "\nisverified."};
}

// The user's pick among the candidates just offered, handed to "Pick a fact"; nothing when the
// dialog closed without one.
std::optional<std::string> pick_hypothesis(Session& s, const Variant& v,
                                           facts::Strings candidates) {
  s.dialogs.dane_str.clear();
  s.dialogs.dane_lista_str.clear();
  s.dialogs.tytul.clear();
  s.dialogs.dane_int.clear();
  s.dialogs.dane_str.add({v.prompt});
  s.dialogs.dane_lista_str.add({std::move(candidates)});
  s.dialogs.tytul.add({v.title});
  dialogs::dlg_wybierz_fakt_Create(s);
  const facts::Int* picked = s.dialogs.dane_int.first();
  if (picked == nullptr) return std::nullopt;
  return offered_hypothesis(s, picked->value);
}

void announce(Session& s, const Variant& v, const std::string& hypothesis) {
  store::pisz(s, v.report_heading);
  store::piszcr(s);
  store::pisz(s, "  ");
  store::pisz(s, hypothesis);
  store::piszcr(s);
  store::pisz(s, "is verified.");
  store::piszcr(s);
  s.port.note("Attention!", std::string(v.note_heading) + "\n     " + hypothesis + v.note_ending);
}

}  // namespace

bool opcja_z_menu_testowania(Session& s, int hypothesis_type) {
  if (hypothesis_type == 3) return true;
  if (hypothesis_type != 1 && hypothesis_type != 2) return false;
  if (store::holds(s.inference.blad_wykluczajacych, "YES")) return false;
  const bool narrow = hypothesis_type == 1;
  const bool model_base = !s.store.nazwa_mo.empty();
  const Variant v = variant(narrow, model_base);
  const facts::Str* name = s.store.wyroznik.first();
  if (name == nullptr) return false;
  const std::string knowledge_base = platform::ansi_upper(name->value);
  std::optional<facts::Strings> candidates = candidate_hypotheses(s, narrow);
  if (!candidates) return false;

  const std::optional<std::string> hypothesis = pick_hypothesis(s, v, std::move(*candidates));
  if (!hypothesis) return false;
  announce(s, v, *hypothesis);
  s.inference.hipoteza.add({*hypothesis});
  s.backward.blocked = false;
  const std::optional<double> cf = ocena_hipotezy(s, *hypothesis);
  if (!cf && (s.backward.blocked || store::holds(s.inference.blad_wykluczajacych, "YES"))) {
    // The blocking, or the clash of declared facts, has told the user that the consultation
    // stops; the hypothesis is no longer under test.
    forget_hypothesis(s, *hypothesis);
    return false;
  }
  // A hypothesis that cannot be evaluated ends as any other, with what was determined on the way.
  return end_of_backward_chaining(s, {*hypothesis, cf, knowledge_base, narrow, model_base});
}

}  // namespace qorm::backward
