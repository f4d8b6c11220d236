// Model kinds by operation name, and the views that present every model kind in one shape.
#include "store/model_views.h"

#include <algorithm>
#include <array>

namespace qorm::store {

namespace {

// Compares exactly against each listed name, so an empty operation matches none.
template <std::size_t N>
bool one_of(const std::array<const char*, N>& names, const std::string& op) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return op == n; });
}

constexpr std::array<const char*, 12> kBasicBinary = {"+",   "-",   "*", "/", "div",        "mod",
                                                      "min", "max", "%", "=", "round_to_N", "A^N"};
constexpr std::array<const char*, 11> kBasicUnary = {
    "sqrt", "sin", "cos", "tan", "arctan", "log", "ln", "exp", "round", "trunc", "abs"};
constexpr std::array<const char*, 7> kBasicRelations = {">", "==", "<", ">=", "<=", "><", "<>"};
// "+" and "*" are also basic binary names, but each kind test is applied only to its own table, so
// the overlap does not clash.
constexpr std::array<const char*, 4> kExtendedArithmetic = {"+", "*", "min_list", "max_list"};
constexpr std::array<const char*, 4> kExtendedRelations = {"<,<", "<=,<", "<,<=", "<=,<="};

// Each answer of `names` in turn until the visitor stops; true when it stopped.
bool offer(const facts::Strings& names, const NameVisitor& visit) {
  // any_of stops at the first name the visitor takes, so a list is offered up to that name and no
  // further.
  return std::any_of(names.begin(), names.end(), visit);
}

}  // namespace

bool is_basic_binary_arithmetic(const std::string& op) { return one_of(kBasicBinary, op); }
bool is_basic_unary_arithmetic(const std::string& op) { return one_of(kBasicUnary, op); }
bool is_basic_relation(const std::string& op) { return one_of(kBasicRelations, op); }
bool is_extended_arithmetic(const std::string& op) { return one_of(kExtendedArithmetic, op); }
bool is_extended_relation(const std::string& op) { return one_of(kExtendedRelations, op); }

// The walks are joined by ||, so once the visitor takes an answer no later walk runs and the view
// returns true; if no answer is taken, every walk runs in this order.
bool model_argumenty(Session& s, const NameVisitor& visit) {
  Tables& t = s.store;
  return t.model_b.walk_until([&](const facts::model_b& m) {
    return is_basic_binary_arithmetic(m.op) && visit(m.arg1);
  }) || t.model_b.walk_until([&](const facts::model_b& m) {
    return is_basic_binary_arithmetic(m.op) && visit(m.arg2);
  }) || t.model_b.walk_until([&](const facts::model_b& m) {
    // Unary models count only with Arg2 "0": a sqrt with Arg2 "5" gives no argument here, yet its
    // result still answers in model_arytmetyczny.
    return m.arg2 == "0" && is_basic_unary_arithmetic(m.op) && visit(m.arg1);
  }) || t.model_e.walk_until([&](const facts::model_e& m) {
    // Extended relational models fail this test and offer no arguments.
    return is_extended_arithmetic(m.op) && offer(m.args, visit);
  }) || t.model_lin.walk_until([&](const facts::model_lin& m) {
    // No operation is checked for linear or polynomial models, so each of them answers.
    return offer(m.coefficients, visit);
  }) || t.model_lin.walk_until([&](const facts::model_lin& m) {
    return offer(m.variables, visit);
  }) || t.model_poly.walk_until([&](const facts::model_poly& m) { return visit(m.variable); }) ||
         t.model_poly.walk_until(
             [&](const facts::model_poly& m) { return offer(m.coefficients, visit); });
}

bool model_arytmetyczny(Session& s, const NameVisitor& visit) {
  Tables& t = s.store;
  return t.model_b.walk_until([&](const facts::model_b& m) {
    return (is_basic_binary_arithmetic(m.op) || is_basic_unary_arithmetic(m.op)) && visit(m.result);
  }) || t.model_e.walk_until([&](const facts::model_e& m) {
    return is_extended_arithmetic(m.op) && visit(m.result);
  }) || t.model_lin.walk_until([&](const facts::model_lin& m) { return visit(m.result); }) ||
         t.model_poly.walk_until([&](const facts::model_poly& m) { return visit(m.result); });
}

// With no operation test, a model whose operation is of no kind still gives its go-ahead.
bool model_wszelaki(Session& s, const NameVisitor& visit) {
  Tables& t = s.store;
  return t.model_b.walk_until([&](const facts::model_b& m) { return visit(m.go_ahead); }) ||
         t.model_e.walk_until([&](const facts::model_e& m) { return visit(m.go_ahead); }) ||
         t.model_lin.walk_until([&](const facts::model_lin& m) { return visit(m.go_ahead); }) ||
         t.model_poly.walk_until([&](const facts::model_poly& m) { return visit(m.go_ahead); });
}

bool model_relacyjny(Session& s, const NameVisitor& visit) {
  Tables& t = s.store;
  return t.model_b.walk_until([&](const facts::model_b& m) {
    return is_basic_relation(m.op) && visit(m.result);
  }) || t.model_e.walk_until([&](const facts::model_e& m) {
    return is_extended_relation(m.op) && visit(m.result);
  });
}

// The visitor never takes an answer, so the view runs to its end and its false return is dropped.
facts::Strings all_answers(bool (*view)(Session&, const NameVisitor&), Session& s) {
  facts::Strings out;
  view(s, [&](const std::string& name) {
    out.push_back(name);
    return false;
  });
  return out;
}

}  // namespace qorm::store
