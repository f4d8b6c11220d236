// Model application: the value of every variable a model needs, from a number, an earlier value,
// the user, or the arithmetic model that computes it.
#pragma once

#include <optional>
#include <string>

#include "explanation/session.h"
#include "inference/combination.h"
#include "store/bases.h"

namespace qorm::explanation {

// The value of variable v, tried in this order: the number its text spells; the user's answer
// in "Argument value" (a variable that is neither a model result nor fixed yet); the value fixed
// earlier in this consultation; the first applicable basic, extended, linear or polynomial model
// of v, applied, explained and recorded. A singular model of v whose go-ahead condition does not
// hold is removed and reported. Every value found is fixed for the rest of the consultation and
// every model applied is applied only once. Fails when no alternative gives a value; a variable
// that needs its own value, through the models that compute it, has none, and neither has one
// nested deeper than the nesting limit of goals and model arguments; either is reported.
std::optional<double> oblicz(Session& s, const std::string& v);

// The values of `names`, evaluated first to last, in reverse order followed by `acc`; fails at
// the first name without a value.
std::optional<inference::Reals> wyznacz_liste(Session& s, const facts::Strings& names,
                                              const inference::Reals& acc = {});

// The same two, which also set `acted` when the evaluation changed the consultation on the way:
// fixed a value, asked the user, explained or removed a model. One that did not comes out the
// same until a name it looked up gets a resultant or a value, or a model is removed.
std::optional<double> oblicz(Session& s, const std::string& v, bool& acted);
std::optional<inference::Reals> wyznacz_liste(Session& s, const facts::Strings& names, bool& acted,
                                              const inference::Reals& acc = {});

// The value model m computes from its inputs, each found as `oblicz` finds it, without testing,
// applying or recording the model itself; nothing when an input has no value or the operation
// fails. An input that needs m's own result has no value. For the engines' model clauses.
std::optional<double> model_value(Session& s, const facts::model_b& m);
std::optional<double> model_value(Session& s, const facts::model_e& m);
std::optional<double> model_value(Session& s, const facts::model_lin& m);
std::optional<double> model_value(Session& s, const facts::model_poly& m);

// Removes the first fact of m's table that equals m in every field but the display semaphore and
// the CF text; false when there is none.
bool remove_model_fact(Session& s, const facts::model_b& m);
bool remove_model_fact(Session& s, const facts::model_e& m);
bool remove_model_fact(Session& s, const facts::model_lin& m);
bool remove_model_fact(Session& s, const facts::model_poly& m);

}  // namespace qorm::explanation
