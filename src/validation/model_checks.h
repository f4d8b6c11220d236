// The tests of a model base after loading: model CFs, operation and relation names, list lengths.
#pragma once

#include <string>

#include "validation/session.h"

namespace qorm::validation {

// The eleven checks, in the order the model-base load calls them. Each visits one model table
// in order and tests the models it selects; the first faulty model is reported in the message
// window and a note, and the model base is unloaded, which ends every later visit. Each check
// always succeeds.
void testuj_cf_modeli_arytmetycznych_rozwinietych(Session& s);
void testuj_cf_modeli_arytmetycznych_elementarnych_1(Session& s);
void testuj_cf_modeli_arytmetycznych_elementarnych_2(Session& s);
void testuj_cf_modeli_liniowych(Session& s);
void testuj_cf_modeli_relacyjnych_elementarnych(Session& s);
void testuj_cf_modeli_relacyjnych_rozwinietych(Session& s);
void testuj_cf_modeli_wielomianowych(Session& s);
void testuj_operacje_relacje_modeli_elementarnych(Session& s);
void testuj_operacje_relacje_modeli_rozwinietych(Session& s);
void testuj_listy_modeli_liniowych(Session& s);
void testuj_listy_modeli_wielomianowych(Session& s);
// The eleven in that order.
void check_model_forms(Session& s);

// The test of one model; each succeeds, after reporting and unloading on a fault.
// The CF of an arithmetic model must read as 1 (a NAN is not 1).
bool testuj_cf_arytmetyczne(Session& s, int number, const std::string& cf);
bool testuj_cf_liniowe(Session& s, int number, const std::string& cf);
bool testuj_cf_wielomianowe(Session& s, int number, const std::string& cf);
// The CF of a relational model must be a name: a text that is no real and holds no comma.
bool testuj_cf_relacyjne(Session& s, int number, const std::string& cf);
bool testuj_operacje_relacje_elementarne(Session& s, int number, const std::string& operation);
bool testuj_operacje_relacje_rozwiniete(Session& s, int number, const std::string& operation);
// Take the first model of the number in their table; its two lists must be as long.
bool testuj_modele_liniowe(Session& s, int number);
bool testuj_modele_wielomianowe(Session& s, int number);

}  // namespace qorm::validation
