// The list dialogs "Pick a fact" and "Pick facts": inputs and answers through `dane`.
#include "dialogs/pick_dialogs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/end_question.h"
#include "ui/errors.h"
#include "ui/ids.h"

namespace qorm::dialogs {
namespace {

// The dialog as the caller's `dane` facts describe it; nullopt without a `tytul` fact. An empty
// title keeps the dialog's own caption. The inputs are consumed only when both the prompt and
// the entries are there.
std::optional<ui::ListDialog> take_inputs(Session& s, int resource, const char* caption,
                                          bool clears_dane_int) {
  const facts::Str* tytul = s.dialogs.tytul.first();
  if (tytul == nullptr) return std::nullopt;
  ui::ListDialog dialog{resource, tytul->value.empty() ? caption : tytul->value, "", {}, true};
  const facts::Str* prompt = s.dialogs.dane_str.first();
  if (prompt == nullptr) return dialog;
  dialog.prompt = prompt->value;
  std::optional<facts::StrList> items = s.dialogs.dane_lista_str.take_first();
  if (!items) return dialog;
  dialog.items = std::move(items->items);
  s.dialogs.dane_lista_int.clear();
  s.dialogs.dane_str.clear();
  s.dialogs.dane_lista_str.clear();
  if (clears_dane_int) s.dialogs.dane_int.clear();
  s.dialogs.tytul.clear();
  return dialog;
}

void end_if_confirmed(Session& s, ui::Closed closed) {
  if (closed == ui::Closed::End && confirm_close(s)) throw ui::EndProgram();
}

}  // namespace

bool dlg_wybierz_fakt_Create(Session& s) {
  const std::optional<ui::ListDialog> dialog =
      take_inputs(s, ui::dialog::kPickAFact, "Pick a fact", true);
  if (!dialog) return false;
  const ui::Answer<int> answer = s.port.pick_one(*dialog);
  end_if_confirmed(s, answer.closed);
  if (answer.closed == ui::Closed::Ok && answer.value >= 1) s.dialogs.dane_int.add({answer.value});
  return true;
}

bool dlg_wybierz_liste_faktow_Create(Session& s) {
  const std::optional<ui::ListDialog> dialog =
      take_inputs(s, ui::dialog::kPickFacts, "Pick facts", false);
  if (!dialog) return false;
  ui::Answer<std::vector<int>> answer = s.port.pick_many(*dialog);
  end_if_confirmed(s, answer.closed);
  if (answer.closed == ui::Closed::Ok) {
    std::sort(answer.value.begin(), answer.value.end());
    answer.value.erase(std::unique(answer.value.begin(), answer.value.end()), answer.value.end());
    s.dialogs.dane_lista_int.add({answer.value});
  }
  return true;
}

}  // namespace qorm::dialogs
