// The fact tables of the joint rule and constraint diagnosis: findings and working tables.
#pragma once

#include <string>
#include <vector>

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::facts {

// A rule that holds two members of one constraint in a flattening.
struct sprzecznosc_2 {
  int rule_no = 0;
  int constraint_no = 0;
};
using sprzecznosc_2p = sprzecznosc_2;

// The flattening behind such a finding, kept for the report with the constraint it meets, so
// that a rule meeting two constraints is shown under each with the flattenings that meet it.
// `used`: the rules used, in the order of first use; empty when the rule's own conditions are
// askable (a direct inconsistency).
struct inconsistent_flattening {
  int rule_no = 0;
  int constraint_no = 0;
  std::string conclusion;
  Strings conditions;
  Ints used;
};

// A group of rules suspected of joint redundancy with one constraint; the i-th rule number and
// the i-th condition list belong together.
struct redundant_group {
  Ints rule_numbers;
  int constraint_no = 0;
  std::vector<Strings> conditions;
};
// A member of a stored group: a rule, its conclusion, one flattened condition list and the rules
// used for it.
struct redundant_group_member {
  int rule_no = 0;
  std::string conclusion;
  Strings conditions;
  Ints used;
};
// A conclusion already examined, with the rule that opened its group.
struct examined_conclusion {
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
  FactTable<facts::inconsistent_flattening> regula_splaszczona_s2p;
  FactTable<facts::inconsistent_flattening> regula_splaszczona_s2pp;
  // Whether the last search ended at the length a report can hold, with more findings possible.
  bool sprzecznosc_2_cut = false;
  bool sprzecznosc_2p_cut = false;

  FactTable<facts::redundant_group> reguly_nadmiarowe_n2p;
  FactTable<facts::redundant_group> reguly_nadmiarowe_n2pp;
  FactTable<facts::redundant_group_member> regula_splaszczona_n2p;
  FactTable<facts::redundant_group_member> regula_splaszczona_n2pp;
  FactTable<facts::examined_conclusion> zbadany_wniosek_p;
  FactTable<facts::examined_conclusion> zbadany_wniosek_pp;
};

}  // namespace qorm::constraints
