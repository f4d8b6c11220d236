// The inspection and askables commands of the main menu.
#include "shell/inspection_commands.h"

#include <optional>
#include <vector>

#include "shell/load_frame.h"
#include "store/attachment_bases.h"
#include "store/constraint_bases.h"
#include "store/model_base.h"
#include "store/rule_base.h"
#include "windows/model_windows.h"
#include "windows/record_window.h"
#include "windows/rule_window.h"
#include "windows/text_window.h"

namespace qorm::shell {
namespace {

using Action = std::optional<store::ActionResult> (*)(store::Session&, int);

// The text window on a text: the base action's text becomes the only `dane_str` fact.
void store_text(Session& s, const std::string& text) {
  s.dialogs.dane_str.clear();
  s.dialogs.dane_str.add({text});
}

// A whole base as text: the base action's text (it titles the task window, or reports a base
// that is not loaded and fails), then the check of the base's entries.
template <class Table>
bool whole_base(Session& s, Action action, const Table& entries,
                void (*check)(Session&, const facts::Ints&)) {
  const std::optional<store::ActionResult> base = action(s, 1);
  if (!base) return false;
  store_text(s, base->text);
  check(s, windows::record_numbers(entries));
  return true;
}

bool all_rules(Session& s) {
  if (s.store.rule.empty()) {
    sprawdz_istnienie_regul1(s, {});
    return true;
  }
  return whole_base(s, store::dzialanie_w_bazie_regul, s.store.rule, sprawdz_istnienie_regul1);
}

bool all_models(Session& s) {
  const std::optional<store::ActionResult> base = store::dzialanie_w_bazie_modeli(s, 1);
  if (!base) return false;
  store_text(s, base->text);
  windows::sprawdz_istnienie_modeli(s, windows::record_numbers(s.store.model_b),
                                    windows::record_numbers(s.store.model_e),
                                    windows::record_numbers(s.store.model_lin),
                                    windows::record_numbers(s.store.model_poly));
  return true;
}

// The askables window on the caption and the list the base action gives for `option`.
bool askables(Session& s, Action action, int option) {
  s.dialogs.dane_str.clear();
  s.dialogs.dane_lista_str.clear();
  const std::optional<store::ActionResult> shown = action(s, option);
  if (!shown) return false;
  s.dialogs.dane_str.add({shown->text});
  s.dialogs.dane_lista_str.add({shown->list});
  windows::win_przeg_war_arg_dopyt_Create(s);
  return true;
}

// The note of both constraint inspections on an empty constraint table.
constexpr const char* kNoConstraints = "No constraints in the Constraint Bbase !";

// Where the stored text has something to show, the text window; otherwise a note.
void text_window_or_note(Session& s, const facts::Ints& numbers, const char* title,
                         const char* note) {
  if (numbers.empty())
    s.port.note(title, note);
  else
    windows::win_przeglad_Create(s);
}

}  // namespace

void sprawdz_istnienie_regul(Session& s, const facts::Ints& numbers) {
  if (numbers.empty())
    s.port.note("Attention error!", "No rules in the rule base!");
  else
    windows::win_przeglad_regul_Create(s);
}

void sprawdz_istnienie_regul1(Session& s, const facts::Ints& numbers) {
  text_window_or_note(s, numbers, "Attention error!", "No rules in the rule base!");
}

void sprawdz_istnienie_ograniczen(Session& s, const facts::Ints& numbers) {
  text_window_or_note(s, numbers, "Attention!", kNoConstraints);
}

// An empty constraint table gives the note of the whole-base inspection, where the check used to
// fail without a word.
bool sprawdz_istnienie_ograniczen1(Session& s, const facts::Ints& numbers,
                                   windows::ConstraintBase base) {
  if (numbers.empty()) {
    s.port.note("Attention!", kNoConstraints);
    return false;
  }
  windows::win_przeglad_ograniczen_Create(s, base);
  return true;
}

void sprawdz_istnienie_rad(Session& s, const facts::Ints& numbers) {
  text_window_or_note(s, numbers, "Attention!", "No advices in the Advice Base !");
}

void sprawdz_istnienie_grafiki(Session& s, const facts::Ints& numbers) {
  text_window_or_note(s, numbers, "Attention!", "No graphics files in the Graphics Base !");
}

void sprawdz_istnienie_dzwieku(Session& s, const facts::Ints& numbers) {
  text_window_or_note(s, numbers, "Attention!", "No Sound files in the Sound Base !");
}

namespace {

struct Command {
  int id;
  bool (*run)(Session&);
};

const std::vector<Command>& commands() {
  using windows::record_numbers;
  static const std::vector<Command> all{
      {10070,
       [](Session& s) {
         sprawdz_istnienie_regul(s, record_numbers(s.store.rule));
         return true;
       }},
      {10071, all_rules},
      // A rule base refused or unloaded since its load enabled the item.
      {10072,
       [](Session& s) {
         if (s.store.nazwa_re.empty()) {
           load_rule_base_first(s);
           return false;
         }
         return askables(s, store::dzialanie_w_bazie_regul, 2);
       }},
      {10083,
       [](Session& s) {
         windows::sprawdz_istnienie_modeli_liniowych(s, record_numbers(s.store.model_lin));
         return true;
       }},
      {10084,
       [](Session& s) {
         windows::sprawdz_istnienie_modeli_elementarnych(s, record_numbers(s.store.model_b));
         return true;
       }},
      {10085,
       [](Session& s) {
         windows::sprawdz_istnienie_modeli_rozwinietych(s, record_numbers(s.store.model_e));
         return true;
       }},
      {10086,
       [](Session& s) {
         windows::sprawdz_istnienie_modeli_wielomianowych(s, record_numbers(s.store.model_poly));
         return true;
       }},
      {10087, all_models},
      {10088, [](Session& s) { return askables(s, store::dzialanie_w_bazie_modeli, 2); }},
      {10089, [](Session& s) { return askables(s, store::dzialanie_w_bazie_modeli, 3); }},
      {10098,
       [](Session& s) {
         return sprawdz_istnienie_ograniczen1(s, record_numbers(s.store.constraint),
                                              windows::ConstraintBase::Exact);
       }},
      {10099,
       [](Session& s) {
         return whole_base(s, store::dzialanie_w_bazie_ograniczen, s.store.constraint,
                           sprawdz_istnienie_ograniczen);
       }},
      // The uncertain base's own constraints, not the exact base's.
      {10108,
       [](Session& s) {
         return sprawdz_istnienie_ograniczen1(s, record_numbers(s.store.constraint_u),
                                              windows::ConstraintBase::Uncertain);
       }},
      {10109,
       [](Session& s) {
         return whole_base(s, store::dzialanie_w_bazie_ograniczen_p, s.store.constraint_u,
                           sprawdz_istnienie_ograniczen);
       }},
      {10117,
       [](Session& s) {
         return whole_base(s, store::dzialanie_w_bazie_rad, s.store.advice,
                           sprawdz_istnienie_rad);
       }},
      {10129,
       [](Session& s) {
         return whole_base(s, store::dzialanie_w_bazie_grafiki, s.store.graphics,
                           sprawdz_istnienie_grafiki);
       }},
      {10140,
       [](Session& s) {
         return whole_base(s, store::dzialanie_w_bazie_melodii, s.store.sounds,
                           sprawdz_istnienie_dzwieku);
       }},
  };
  return all;
}

const Command* command(int id) {
  for (const Command& c : commands())
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace

bool is_inspection_command(int id) { return command(id) != nullptr; }

bool run_inspection_command(Session& s, int id) {
  const Command* c = command(id);
  return c != nullptr && c->run(s);
}

}  // namespace qorm::shell
