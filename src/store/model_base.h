// The model base: its clearing operations, its unloading and its action entry.
#pragma once

#include <optional>

#include "store/action_result.h"
#include "store/session.h"

namespace qorm::store {

// Clearing operations: each removes every fact of the table it names.
void kasowanie_dmodel(Session& s);                     // model_b
void kasowanie_dmodel_r(Session& s);                   // model_e
void kasowanie_dmodel_liniowy(Session& s);             // model_lin
void kasowanie_dmodel_wielomianowy(Session& s);        // model_poly
void kasowanie_m_fakt(Session& s);                     // m_fact
void kasowanie_argument_znany(Session& s);             // argument_known
void kasowanie_modele_ekskluzywne(Session& s);         // exclusive_models
void kasowanie_nazwy_mo(Session& s);                   // nazwa_mo (nazwa_mo_pelna stays)
void kasowanie_argumentow_dopytywalnych(Session& s);   // lista_argumentow_dopytywalnych
void kasowanie_listy_wynikow_modeli(Session& s);       // lista_wynikow_modeli
void kasowanie_listy_warunkow_stosowania(Session& s);  // lista_warunkow_stosowania
void kasowanie_listy_wnioskow_modeli(Session& s);      // lista_wnioskow_modeli
void kasowanie_duplikat_nazwy_mo(Session& s);
void kasowanie_listy_argumentow_modeli(Session& s);  // `lista_argumentow_modelu_arytmetycznego`
void kasowanie_lista_argumentow_modelu_arytmetycznego(Session& s);

// Unloads the model base: its four model tables, the known arguments and its name, in that
// order. Declared facts, exclusive go-ahead groups, the full path and the derived lists stay.
void unload_model_base(Session& s);

// The model-base commands of the main menu: 1 the text of the model-base file (sets the title),
// 2 the askable arguments, 3 the joint askable conditions and arguments, each with its caption,
// 5 unloads the base after its file was deleted. The reports on its inconsistencies are the
// verification's own. Any other option fails, and so does an option whose base or list is
// missing; options 1 to 3 without a model base loaded say so in the message window and a note.
std::optional<ActionResult> dzialanie_w_bazie_modeli(Session& s, int option);

}  // namespace qorm::store
