// The fact tables of the joint rule and constraint diagnosis: findings and working tables.
#pragma once

#include <string>

#include "store/bases.h"
#include "store/fact_table.h"
#include "verification/tables.h"

namespace qorm::facts {

// A rule that holds two members of one constraint in a flattening.
struct sprzecznosc_2 {
  int rule_no = 0;
  int constraint_no = 0;
};
using sprzecznosc_2p = sprzecznosc_2;

// A group of rules suspected of joint redundancy with one constraint; the i-th rule number and
// the i-th condition list belong together.
struct reguly_nadmiarowe_n2 {
  Ints rule_numbers;
  int constraint_no = 0;
  std::vector<Strings> conditions;
};
// A conclusion already examined, with the rule that opened its group.
struct zbadany_wniosek {
  std::string conclusion;
  int rule_no = 0;
};

}  // namespace qorm::facts

namespace qorm::constraints {

// The exact twin's tables end in 2p / n2p / _p, the uncertain twin's in 2pp / n2pp / _pp, except
// the inconsistency findings: `sprzecznosc_2` (exact) and `sprzecznosc_2p` (uncertain).
struct Tables {
  FactTable<facts::sprzecznosc_2> sprzecznosc_2;
  FactTable<facts::sprzecznosc_2p> sprzecznosc_2p;
  FactTable<facts::regula_splaszczona> regula_splaszczona_s2p;
  FactTable<facts::regula_splaszczona> regula_splaszczona_s2pp;

  FactTable<facts::reguly_nadmiarowe_n2> reguly_nadmiarowe_n2p;
  FactTable<facts::reguly_nadmiarowe_n2> reguly_nadmiarowe_n2pp;
  FactTable<facts::regula_splaszczona> regula_splaszczona_n2p;
  FactTable<facts::regula_splaszczona> regula_splaszczona_n2pp;
  FactTable<facts::zbadany_wniosek> zbadany_wniosek_p;
  FactTable<facts::zbadany_wniosek> zbadany_wniosek_pp;
};

}  // namespace qorm::constraints
