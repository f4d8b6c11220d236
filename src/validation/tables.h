// The fact tables of the validation subsystem, held by the session.
#pragma once

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::validation {

// The numbers of one model table, in table order.
struct numery_modeli {
  facts::Ints numbers;
};

struct Tables {
  // The duplicate-number flag: a "NO" fact means a base loaded since the last reset repeats a
  // number, and chaining is refused while one exists. The rule- and model-base loads clear it.
  FactTable<facts::Str> rozne_numery;
  // The numbers of each model table that holds models, gathered for the duplicate search of the
  // model base; cleared only when a model-base load starts.
  FactTable<validation::numery_modeli> numery_modeli;
  // The kind of base whose numbers are being searched ("baza reguł", ...): at most one fact.
  FactTable<facts::Str> testowanie;
};

}  // namespace qorm::validation
