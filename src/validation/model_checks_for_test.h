// The model-base checks run as the model-base load runs them, for the tests.
#pragma once

#include "validation/model_checks.h"

namespace qorm::validation {

// The eleven checks in the order of the model-base load.
inline void check_models(Session& s) {
  testuj_cf_modeli_arytmetycznych_rozwinietych(s);
  testuj_cf_modeli_arytmetycznych_elementarnych_1(s);
  testuj_cf_modeli_arytmetycznych_elementarnych_2(s);
  testuj_cf_modeli_liniowych(s);
  testuj_cf_modeli_relacyjnych_elementarnych(s);
  testuj_cf_modeli_relacyjnych_rozwinietych(s);
  testuj_cf_modeli_wielomianowych(s);
  testuj_operacje_relacje_modeli_elementarnych(s);
  testuj_operacje_relacje_modeli_rozwinietych(s);
  testuj_listy_modeli_liniowych(s);
  testuj_listy_modeli_wielomianowych(s);
}

}  // namespace qorm::validation
