// The model base's clearing operations, unloading and action entry.
#include "store/model_base.h"

#include "store/base_file_text.h"

namespace qorm::store {

// Each of these empties one table of the session store; unload_model_base calls six of them.
void kasowanie_dmodel(Session& s) { s.store.model_b.clear(); }
void kasowanie_dmodel_r(Session& s) { s.store.model_e.clear(); }
void kasowanie_dmodel_liniowy(Session& s) { s.store.model_lin.clear(); }
void kasowanie_dmodel_wielomianowy(Session& s) { s.store.model_poly.clear(); }
void kasowanie_m_fakt(Session& s) { s.store.m_fact.clear(); }
void kasowanie_argument_znany(Session& s) { s.store.argument_known.clear(); }
void kasowanie_modele_ekskluzywne(Session& s) { s.store.exclusive_models.clear(); }
void kasowanie_nazwy_mo(Session& s) { s.store.nazwa_mo.clear(); }
void kasowanie_argumentow_dopytywalnych(Session& s) {
  s.store.lista_argumentow_dopytywalnych.clear();
}
void kasowanie_listy_wynikow_modeli(Session& s) { s.store.lista_wynikow_modeli.clear(); }
void kasowanie_listy_warunkow_stosowania(Session& s) { s.store.lista_warunkow_stosowania.clear(); }
void kasowanie_listy_wnioskow_modeli(Session& s) { s.store.lista_wnioskow_modeli.clear(); }

// Clearing nazwa_mo last makes options 1 to 3 afterwards report that no model base is loaded,
// since each checks that table; nazwa_mo_pelna is left as it was.
void unload_model_base(Session& s) {
  kasowanie_dmodel(s);
  kasowanie_dmodel_r(s);
  kasowanie_dmodel_liniowy(s);
  kasowanie_dmodel_wielomianowy(s);
  kasowanie_argument_znany(s);
  kasowanie_nazwy_mo(s);
}

namespace {

// The model-base actions on a model base that is not loaded (never loaded, refused or unloaded).
std::nullopt_t no_model_base(Session& s) {
  // Returns nullopt_t so that each action can return it as its own empty optional after the pane
  // text and the note.
  s.port.pane_write(" No Model Base for inspection.\n");
  s.port.note("Attention!", "No Model Base for inspection!");
  return std::nullopt;
}

std::optional<ActionResult> inspect_model_base(Session& s) {
  const facts::Str* path = s.store.nazwa_mo_pelna.first();
  const facts::Str* name = s.store.nazwa_mo.first();
  // Both the full path and the name must be present. The text comes from base_file_text on the
  // path, the title is set, and the result carries an empty list and that text.
  if (path == nullptr || name == nullptr) return no_model_base(s);
  std::string text = base_file_text(path->value);
  s.port.set_title("Inspection of model base: " + name->value);
  return ActionResult{{}, std::move(text)};
}

std::optional<ActionResult> askable_arguments(Session& s) {
  const facts::Str* name = s.store.nazwa_mo.first();
  if (name == nullptr) return no_model_base(s);
  const facts::StrList* arguments = s.store.lista_argumentow_dopytywalnych.first();
  // A loaded base without an askable-argument list fails silently with no message, and only the
  // first stored list is shown.
  if (arguments == nullptr) return std::nullopt;
  return ActionResult{arguments->items,
                      "Askable conditions and arguments for model base " + name->value};
}

std::optional<ActionResult> joint_askables(Session& s) {
  const facts::Str* kb = s.store.wyroznik.first();
  const facts::StrList* joint = s.store.lista_warunkow_i_argumentow_dopytywalnych.first();
  // The model-base check comes before the rule-base name and the joint list, so a missing model
  // base is reported even when those are missing too.
  if (s.store.nazwa_mo.empty()) return no_model_base(s);
  if (kb == nullptr || joint == nullptr) return std::nullopt;
  return ActionResult{
      joint->items,
      "Joint askable conditions and arguments for  rule- and model base " + kb->value};
}

}  // namespace

std::optional<ActionResult> dzialanie_w_bazie_modeli(Session& s, int option) {
  switch (option) {
    case 1:
      return inspect_model_base(s);
    case 2:
      return askable_arguments(s);
    case 3:
      return joint_askables(s);
    // Option 5 unloads without checking whether a base is loaded, while option 4 and any other
    // number fall to default.
    case 5:
      unload_model_base(s);
      return unused_result();
    default:
      return std::nullopt;
  }
}

void kasowanie_duplikat_nazwy_mo(Session& s) { s.store.duplikat_nazwy_mo.clear(); }
void kasowanie_listy_argumentow_modeli(Session& s) {
  s.store.lista_argumentow_modelu_arytmetycznego.clear();
}
void kasowanie_lista_argumentow_modelu_arytmetycznego(Session& s) {
  s.store.lista_argumentow_modelu_arytmetycznego.clear();
}

}  // namespace qorm::store
