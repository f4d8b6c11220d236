// The reduction of the rule groups as rules contribute, and the re-arming of rules that have fired.
#pragma once

#include <string>

#include "inference/session.h"

namespace qorm::inference {

// Removes the first occurrence of rule_no from K's pending list, which moves to the end of its
// table; fails, changing nothing, when K has no list or rule_no is not in it. An emptied list
// stays: it marks a complete group.
bool redukuj_liste_regul_kumulatywnych(Session& s, const std::string& k, int rule_no);
bool redukuj_liste_regul_dysjunktywnych(Session& s, const std::string& k, int rule_no);
// The same for the name numbered k by the resultant table: a list built from the rule names the
// table's numbers start from is found by that number.
bool redukuj_liste_regul_kumulatywnych(Session& s, NameId k, int rule_no);
bool redukuj_liste_regul_dysjunktywnych(Session& s, NameId k, int rule_no);

// Unless the contribution (rule_no, K, x) is already recorded, removes the firing marks of every
// rule that has K itself among its conditions, so that it may fire again. The rules of a
// condition are those indexed when the cumulative pending lists were last built, which both
// engines do when a consultation starts.
void skasuj_zastosowane_reguly(Session& s, int rule_no, const std::string& k, double x);

}  // namespace qorm::inference
