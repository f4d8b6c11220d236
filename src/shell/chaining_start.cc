// Options 10 and 11: the start of forward and backward chaining, up to the hand-over to the
// engine.
#include <array>

#include "analysis/same_result_models.h"
#include "backward/backward_chaining.h"
#include "backward/goal_evaluation.h"
#include "dialogs/choice_dialogs.h"
#include "forward/forward_chaining.h"
#include "inference/chaining_state.h"
#include "inference/summary_labels.h"
#include "platform/paths.h"
#include "shell/load_frame.h"
#include "shell/load_options.h"
#include "shell/load_support.h"
#include "shell/refusals.h"
#include "store/model_base.h"
#include "store/report.h"
#include "store/rule_groups.h"
#include "validation/unique_numbers.h"

namespace qorm::shell {
namespace {

// What tells the two directions apart: the note and the labels of the report heading, one per
// base kind (rule, model, exact constraint, uncertain constraint, advice, graphics, sound base).
struct Direction {
  std::string note_title;
  std::string note_head;
  std::array<std::string, 7> labels;
  bool (*engine)(Session&);
};

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The answer a radio-button dialog left in `dane_int`, taken out of the table.
std::optional<int> take_dane_int(Session& s) {
  const facts::Int* answer = s.dialogs.dane_int.first();
  if (answer == nullptr) return std::nullopt;
  const int value = answer->value;
  s.dialogs.dane_int.clear();
  return value;
}

// Option 10: the fact declaration mode, then forward chaining to its end.
bool run_forward(Session& s) {
  dialogs::dlg_wnioskowanie_wybor_Create(s);
  return forward::wnioskowanie(s);
}

// Option 11: the type of hypothesis, then its choice and test to the end.
bool run_backward(Session& s) {
  backward::dlg_hipoteza_wybor_Create(s);
  const std::optional<int> type = take_dane_int(s);
  return type && backward::opcja_z_menu_testowania(s, *type);
}

const Direction kForward{
    "Augmented Uncertain Forward Chaining",
    "Augmented Uncertain Forward Chaining for \n\nAugmented Uncertaint Rule Base\n   ",
    {"Augmented Uncertain Forward Chaining for Rule Base ", blanks(35) + "Model Base ",
     blanks(16) + "Exact Constraint Base ", blanks(8) + "Uncertain Constraint Base ",
     blanks(33) + "Advice Base ", blanks(30) + "Graphics Base ", blanks(32) + "Sound Base "},
    run_forward,
};

const Direction kBackward{
    "Augmented Uncertain Backward Chaining",
    "Augmented Uncertain Backward Chaining for \n\nAugmented Uncertaint Rule Base\n   ",
    {"Augmented Uncertain Backward Chaining for Rule Base ", blanks(27) + "Model Base ",
     blanks(13) + "Exact Constraint Base ", blanks(8) + "Uncertain  Constraint Base ",
     blanks(26) + "Advice Base ", blanks(24) + "Graphics Base ", blanks(27) + "Sound Base "},
    run_backward,
};

// Refuses chaining for `refusal`, told while a rule base is loaded; without one the
// no-rule-base alternative tells the user to load it.
bool refuse_chaining(Session& s, const Refusal& refusal) {
  if (!s.store.nazwa_re.empty()) tell_refusal(s, "Chaining cannot start", refusal);
  return true;
}

// The verdicts that refuse chaining. Each says why and what to do; the same-result test tells
// its own reason.
bool chaining_refused(Session& s) {
  if (validation::numbers_repeated(s)) return refuse_chaining(s, repeated_numbers(s));
  if (!analysis::testuj_wyniki_wszystkich_modeli_bez_ograniczen(s)) return true;
  if (store::holds(s.inference.blad_wykluczajacych, "YES"))
    return refuse_chaining(s, exclusive_facts());
  if (s.store.nazwa_re.empty()) return true;
  if (const std::optional<Refusal> verdict = inconsistency(s)) return refuse_chaining(s, *verdict);
  return false;
}

// The level of detail chosen in its dialog ("mała" when it is closed without a choice).
bool choose_level_of_detail(Session& s) {
  dialogs::kasowanie_szczegolowosc(s);
  dialogs::dlg_poziom_szczegolowosci_Create(s);
  const std::optional<int> level = take_dane_int(s);
  return level && dialogs::opcja_z_menu_szczegolowosci(s, *level);
}

// Clears what the previous consultation left, the summary labels included, and asks for new
// labels. A hypothesis left by an earlier consultation goes too: it must not be taken for this
// consultation's.
void clear_previous_consultation(Session& s) {
  inference::kasowanie_etykiety(s);
  inference::generuj_etykiety(s);
  store::kasowanie_tekst_raportu(s);
  inference::kasowanie_prbd(s);
  inference::kasowanie_wypadkowa_prbd(s);
  store::kasowanie_lista_numerow_regul_kumulatywnych(s);
  store::kasowanie_lista_numerow_regul_dysjunktywnych(s);
  inference::kasowanie_model_stosowany(s);
  inference::kasowanie_regula_zastosowana(s);
  inference::kasowanie_zmienna_ustalona(s);
  s.inference.hipoteza.clear();
}

// Names the loaded bases in a note and at the head of the report.
void announce_bases(Session& s, const Direction& d) {
  const std::array<std::string, 7> names{
      s.store.nazwa_re.first()->value, inference::jest_baza_mo(s), inference::jest_baza_og(s),
      inference::jest_baza_op(s),      inference::jest_baza_ra(s), inference::jest_baza_gr(s),
      inference::jest_baza_me(s)};
  static const std::array<const char*, 6> kHeadings{
      "\n\nAugmented Uncertain Model Base\n   ",      "\n\nAugmented Exact Constraint Base\n   ",
      "\n\nAugmented Uncertain Constraint Base\n   ", "\n\nAugmented Uncertain Advice Base\n   ",
      "\n\nAugmented Uncertain Graphics Base\n   ",   "\n\nAugmented Uncertain Sound Base\n   "};
  std::string note = d.note_head + platform::file_name_part(names[0]);
  for (std::size_t i = 0; i < kHeadings.size(); ++i)
    note += kHeadings[i] + platform::file_name_part(names[i + 1]);
  s.port.note(d.note_title, note);
  for (std::size_t i = 0; i < names.size(); ++i) {
    store::pisz(s, d.labels[i] + names[i]);
    store::piszcr(s);
  }
  store::piszcr(s);
}

Outcome start_alternative(Session& s, const Direction& d) {
  if (chaining_refused(s)) return next_alternative();
  czytaj_opis(s);
  if (!choose_level_of_detail(s)) return next_alternative();
  clear_previous_consultation(s);
  announce_bases(s, d);
  s.inference.wypadkowa_prbd.add(facts::wypadkowa_prbd{"No condition", 1.0});
  backward::evaluate_go_ahead_conditions_backwards(s);
  if (!d.engine(s)) return next_alternative();
  return done("");
}

std::optional<std::string> start(Session& s, const Direction& d) {
  return first_alternative(
      {[&] { return start_alternative(s, d); }, [&] { return no_rule_base_alternative(s); }});
}

}  // namespace

std::optional<std::string> start_forward_chaining(Session& s) { return start(s, kForward); }
std::optional<std::string> start_backward_chaining(Session& s) { return start(s, kBackward); }

}  // namespace qorm::shell
