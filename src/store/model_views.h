// The kinds of models by operation name, and the four views of the model base.
#pragma once

#include <functional>
#include <string>

#include "store/bases.h"
#include "store/session.h"

namespace qorm::store {

// Kinds of a basic or extended model by its operation name, compared byte for byte.
bool is_basic_binary_arithmetic(const std::string& op);  // "+", "-", ..., "round_to_N", "A^N"
bool is_basic_unary_arithmetic(const std::string& op);   // "sqrt", "sin", ..., "abs"
bool is_basic_relation(const std::string& op);           // ">", "==", "<", ">=", "<=", "><", "<>"
bool is_extended_arithmetic(const std::string& op);      // "+", "*", "min_list", "max_list"
bool is_extended_relation(const std::string& op);        // "<,<", "<=,<", "<,<=", "<=,<="

// A view hands its answers one by one to the visitor, which returns true to take the answer and
// stop, false to ask for the next. A view returns true when the visitor stopped it. Repeats are
// not removed.
using NameVisitor = std::function<bool(const std::string&)>;

// The arguments of the arithmetical models: Arg1, then Arg2, of the basic models with a binary
// operation; Arg1 of the unary ones whose Arg2 is "0"; the arguments of the extended arithmetical
// models; the coefficients, then the variables, of the linear models; the variable, then the
// coefficients, of the polynomial models. Numbers written as text are answers like names.
bool model_argumenty(Session& s, const NameVisitor& visit);
// The results of the arithmetical models: basic, extended, linear, polynomial.
bool model_arytmetyczny(Session& s, const NameVisitor& visit);
// The go-ahead conditions of every model: basic, extended, linear, polynomial.
bool model_wszelaki(Session& s, const NameVisitor& visit);
// The conclusions of the relational models: basic, then extended.
bool model_relacyjny(Session& s, const NameVisitor& visit);

// Every answer of a view, in order.
facts::Strings all_answers(bool (*view)(Session&, const NameVisitor&), Session& s);

}  // namespace qorm::store
