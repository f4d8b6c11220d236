// The fact tables of the knowledge-base analysis.
#pragma once

#include <string>

#include "analysis/condition_names.h"
#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::analysis {

struct Opcja {
  int test = 0;  // 1 exclusion to one, 2 exclusion to none, 3 non-exclusion
};

// A rule under test: a rule's number and conclusion and one flattening of its conditions.
struct RegulaDoTestowania {
  int no = 0;
  std::string conclusion;
  ConditionIds conditions;
};

// What one truth-assignment test works on and finds. The truth assignment under test, the
// exclusion lists chosen for it and the count of the rules that hold are the test's own
// variables: nothing reads them once it has ended, so they are no tables.
struct Tables {
  ConditionNames names;    // the names of the conditions below
  FactTable<Opcja> opcja;  // the exclusivity test running now
  FactTable<RegulaDoTestowania> regula_do_testowania;
  FactTable<ConditionIds> regula_do_generowania_prawdy;  // one truth assignment per rule
  // The verdicts of the three options, each "NO" once an assignment refutes the exclusion.
  FactTable<facts::Str> wykluczenie_do_jednego;
  FactTable<facts::Str> wykluczenie_do_zadnego;
  FactTable<facts::Str> wykluczenie;

  // The same-result checks: the first go-ahead list of models with one result that the
  // constraints do not settle, and the results refused at the start of chaining.
  FactTable<facts::StrList> lista_war_stos_modeli_o_tych_samych_wynikach;
  FactTable<facts::Str> wielokrotny_bez_ograniczen;
};

}  // namespace qorm::analysis
