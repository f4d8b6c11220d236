// Advice on tautological models: basic models that only pass a variable on under another name.
#pragma once

#include <string>

#include "validation/session.h"

namespace qorm::validation {

// Records in `model_tautologiczny` every basic model that adds or subtracts 0, is "=" with 0,
// or multiplies or divides by 1 a first argument that is not a number; when there is one,
// writes its advice and offers to show them one by one (message boxes, "No" ends it), ending
// with advice on how to remove them. Changes no base and always succeeds.
void wykrywanie_modeli_tautologicznych(Session& s);

// Records the model unless `argument` reads as a real (a constant); always succeeds.
bool testuj_taut(Session& s, int number, const std::string& result, const std::string& argument);

void kasowanie_model_tautologiczny(Session& s);
}  // namespace qorm::validation
