// Queries on the state of a consultation and on the loaded bases, and the clearing of that state.
#pragma once

#include <optional>
#include <string>

#include "inference/combination.h"
#include "inference/session.h"

namespace qorm::inference {

// The three look-ups below each note the name in the ReadRecorder collecting now, if any.
// The resultant CF of a name: the CF of its first `wypadkowa_prbd` row.
std::optional<double> resultant(Session& s, const std::string& name);
// The same for a name numbered by the resultant table.
std::optional<double> resultant(Session& s, NameId name);
// The first value fixed for a name in this consultation (`zmienna_ustalona`), or nullptr.
const facts::zmienna_ustalona* fixed_value(Session& s, const std::string& name);
// Whether `wypadkowa_prbd` holds the row (name, cf) itself, wherever it stands.
bool has_entry(Session& s, const std::string& name, double cf);
// Appends (name, cf) to `wypadkowa_prbd`.
void append(Session& s, const std::string& name, double cf);

// The consultation runs at the high level of detail ("duża"), which lists what is determined.
bool high_detail(const Session& s);

// Declared data of the bases.
bool jest_fakt(const Session& s);
bool jest_m_fakt(const Session& s);
bool jest_argument_znany(const Session& s);

// The name of a loaded base, or "" when none of that kind is loaded.
std::string jest_baza_mo(const Session& s);
std::string jest_baza_og(const Session& s);
std::string jest_baza_op(const Session& s);
std::string jest_baza_ra(const Session& s);
std::string jest_baza_gr(const Session& s);
std::string jest_baza_me(const Session& s);

// The number of the relational model that concludes `conclusion`: the first basic one, else the
// first extended one; fails when neither exists.
std::optional<int> jest_model_relacyjny(const Session& s, const std::string& conclusion);

// The askable conditions the engines ask about: the joint display list when there is one,
// otherwise the rule base's own; fails when neither exists.
std::optional<facts::Strings> ogolna_lista_dopytywalnych(const Session& s);

// A constraint of exactly two members (a repeated name counts twice).
bool ograniczenie_dychotomiczne(const facts::Strings& members);

// The members of the uncertain constraint `members` that have a resultant, once per
// `wypadkowa_prbd` row, with their CFs, in constraint order.
struct DeclaredMembers {
  facts::Strings names;
  Reals cfs;
};
DeclaredMembers wyznacz_zadeklarowane_p(Session& s, const facts::Strings& members);

// Clearing of the consultation state.
void kasowanie_listy_bez_warunku(Session& s);
void kasowanie_prbd(Session& s);
void kasowanie_wypadkowa_prbd(Session& s);
void kasowanie_model_stosowany(Session& s);
void kasowanie_zmienna_ustalona(Session& s);
void kasowanie_blad_wykluczajacych(Session& s);
void kasowanie_etykiety(Session& s);
void kasowanie_regula_zastosowana(Session& s);
void kasowanie_zadeklarowane_wykluczajace_p(Session& s);

}  // namespace qorm::inference
