// Indexes of the loaded bases by the names that goals are looked up by.
#pragma once

#include <string>
#include <vector>

#include "backward/session.h"

namespace qorm::backward {

// Rebuilds the rules by conclusion, the disjunctive declarations, the askable conditions and
// the models by result from the loaded bases. The rule base does not change during a
// consultation; the models are indexed again whenever one has been removed since.
void index_bases(Session& s);

// The models of one kind whose result or conclusion is `name`, in table order.
template <class Model>
std::vector<Model> models_of(Session& s, const std::string& name);
template <>
std::vector<facts::model_b> models_of(Session& s, const std::string& name);
template <>
std::vector<facts::model_e> models_of(Session& s, const std::string& name);
template <>
std::vector<facts::model_lin> models_of(Session& s, const std::string& name);
template <>
std::vector<facts::model_poly> models_of(Session& s, const std::string& name);

}  // namespace qorm::backward
