// The fact tables of the validation subsystem, held by the session.
#pragma once

#include <string>

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::facts {

// A basic model that only copies its first argument into its result.
struct model_tautologiczny {
  int no = 0;
  std::string result;
  std::string argument;
};
// A rule whose CF reads as 1 and that has a single condition.
struct pojedynczy_warunek {
  int no = 0;
  std::string conclusion;
  std::string condition;
};

}  // namespace qorm::facts

namespace qorm::validation {

// The numbers of one model table, in table order.
struct numery_modeli {
  facts::Ints numbers;
};

struct Tables {
  // The duplicate-number flag: a fact, holding the kind of base as `testowanie` names it, means
  // that a base of that kind loaded since the last reset repeats a number, and chaining is
  // refused while one exists. The rule- and model-base loads clear every kind's, a new load of
  // the constraint or advice base its own kind's.
  FactTable<facts::Str> rozne_numery;
  // The numbers of each model table that holds models, gathered for the duplicate search of the
  // model base; cleared only when a model-base load starts.
  FactTable<validation::numery_modeli> numery_modeli;
  // The kind of base whose numbers are being searched ("baza reguł", ...): at most one fact.
  FactTable<facts::Str> testowanie;
  // The findings that only advise: tautological models and single-condition rules.
  FactTable<facts::model_tautologiczny> model_tautologiczny;
  FactTable<facts::pojedynczy_warunek> pojedynczy_warunek;
};

}  // namespace qorm::validation
