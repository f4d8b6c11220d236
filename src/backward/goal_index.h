// The lookups of goals in the loaded bases: the askable conditions, and the models by result.
#pragma once

#include <string>
#include <vector>

#include "backward/session.h"

namespace qorm::backward {

// Builds the askable conditions of the consultation from the loaded bases.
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
