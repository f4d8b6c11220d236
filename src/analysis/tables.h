// The fact tables of the knowledge-base analysis.
#pragma once

#include "store/fact_table.h"

namespace qorm::analysis {

struct Opcja {
  int test = 0;  // 1 exclusion to one, 2 exclusion to none, 3 non-exclusion
};

struct Tables {
  FactTable<Opcja> opcja;  // the exclusivity test running now
};

}  // namespace qorm::analysis
