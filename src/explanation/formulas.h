// The formula writers of the arithmetic model explanations: each writes the formula lines of one
// model kind and adds the matching step-dialog lines.
#pragma once

#include <string>
#include <vector>

#include "explanation/session.h"

namespace qorm::explanation {

// The operator prefix of a one-argument basic model: writes Op and a blank and returns them,
// or writes nothing and returns "" for the copying operation "=".
std::string testpisz(Session& s, const std::string& op);

// An extended model: one line per argument, each but the last followed by Op; "min_list" and
// "max_list" name the operation once and list the arguments. Fails for an empty list with any
// other operation.
bool pisz_dzialania(Session& s, const std::string& op, const std::vector<std::string>& arguments);

// A linear model: "k * x + " per pair, the last without " + ". Fails, after the pairs before
// the mismatch, when the lists are empty or differ in length.
bool pisz_model_lin(Session& s, const std::vector<std::string>& coefficients,
                    const std::vector<std::string>& variables);

// A polynomial model: "k * x^p + " per pair, the last without " + "; fails as pisz_model_lin.
bool pisz_model_poly(Session& s, const std::vector<std::string>& coefficients,
                     const std::string& variable, const std::vector<int>& powers);

}  // namespace qorm::explanation
