// Cases 8 to 11 of the cycle: applying a basic, extended, linear or polynomial arithmetic model.
#include "forward/arithmetic_cases.h"

#include <optional>
#include <vector>

#include "explanation/arithmetic_models.h"
#include "explanation/model_application.h"
#include "forward/agenda.h"
#include "inference/chaining_state.h"
#include "inference/go_ahead.h"
#include "inference/listings.h"
#include "inference/model_arithmetic.h"
#include "inference/relations.h"
#include "store/real_reading.h"

namespace qorm::forward {
namespace {

bool applied(Session& s, int no) { return s.inference.model_stosowany.first_with(no) != nullptr; }
bool fixed(Session& s, const std::string& name) {
  return inference::fixed_value(s, name) != nullptr;
}
bool relational(const std::string& op) {
  return inference::is_extended_relation(op) || inference::is_basic_relation(op);
}

// The explanation is written for the display semaphores 1 and 0 (which writes nothing or
// little); a model with any other semaphore is applied without one.
template <class Model, class Explain>
bool explain(Session& s, const Model& m, double value, Explain explanation) {
  inference::przedstawienie_zmiennych(s);
  if (m.semaphore != 0 && m.semaphore != 1) return true;
  return explanation(s, m.no, m.result, value);
}

// The model's value is computed: it is explained, then fixed and the model marked applied. One
// whose explanation could not be written has written some of it all the same.
template <class Model, class Explain>
Attempt apply(Session& s, const Model& m, double value, Explain explanation) {
  if (!explain(s, m, value, explanation)) return Attempt::kActed;
  s.inference.zmienna_ustalona.add({m.result, value});
  s.inference.model_stosowany.add({m.no});
  return Attempt::kApplied;
}

// Whether the model may be computed now: its go-ahead condition holds (judging it may have acted)
// and its result is fixed neither by it nor by another model.
template <class Model>
inference::GoAhead ready(Session& s, const Model& m) {
  inference::GoAhead go = inference::judge_go_ahead(s, m.go_ahead);
  go.holds = go.holds && !applied(s, m.no) && !fixed(s, m.result);
  return go;
}

// Applies the first model of the case, in table order, for which `attempt` succeeds.
template <class Model, class Try>
bool first_applied(Session& s, ModelCase c, const std::vector<Model>& models, Try attempt) {
  return apply_first_model(s, c, [&](std::size_t position) {
    const Model m = models[position];
    return attempt(m);
  });
}

}  // namespace

bool apply_basic_model(Session& s) {
  return first_applied(s, kBasicModel, s.forward.basic_models, [&](const facts::model_b& m) {
    if (!store::reads_as(m.cf, 1) || relational(m.op)) return Attempt::kIdle;
    const inference::GoAhead go = ready(s, m);
    if (!go.holds) return failed_attempt(go.acted);
    bool acted = go.acted;
    const std::optional<double> a = explanation::oblicz(s, m.arg1, acted);
    if (!a) return failed_attempt(acted);
    const std::optional<double> b = explanation::oblicz(s, m.arg2, acted);
    if (!b) return failed_attempt(acted);
    const std::optional<double> value = inference::wykonaj(s, *a, *b, m.op);
    if (!value) return failed_attempt(acted);
    return apply(s, m, *value, explanation::wyjasnienie_model_matematyczny);
  });
}

bool apply_extended_model(Session& s) {
  return first_applied(s, kExtendedModel, s.forward.extended_models, [&](const facts::model_e& m) {
    if (!store::reads_as(m.cf, 1) || relational(m.op)) return Attempt::kIdle;
    const inference::GoAhead go = ready(s, m);
    if (!go.holds) return failed_attempt(go.acted);
    bool acted = go.acted;
    const std::optional<inference::Reals> values = explanation::wyznacz_liste(s, m.args, acted);
    if (!values) return failed_attempt(acted);
    const std::optional<double> value = inference::wykonaj_r(*values, m.op);
    if (!value) return failed_attempt(acted);
    return apply(s, m, *value, explanation::wyjasnienie_model_matematyczny_2);
  });
}

bool apply_linear_model(Session& s) {
  return first_applied(s, kLinearModel, s.forward.linear_models, [&](const facts::model_lin& m) {
    // Without terms it computes nothing (see the backward goals of models).
    if (!store::reads_as(m.cf, 1) || m.coefficients.empty()) return Attempt::kIdle;
    const inference::GoAhead go = ready(s, m);
    if (!go.holds) return failed_attempt(go.acted);
    bool acted = go.acted;
    const std::optional<inference::Reals> coefficients =
        explanation::wyznacz_liste(s, m.coefficients, acted);
    if (!coefficients) return failed_attempt(acted);
    const std::optional<inference::Reals> variables =
        explanation::wyznacz_liste(s, m.variables, acted);
    if (!variables) return failed_attempt(acted);
    const std::optional<double> value = inference::wykonaj_liniowy(0.0, *coefficients, *variables);
    if (!value) return failed_attempt(acted);
    return apply(s, m, *value, explanation::wyjasnienie_model_matematyczny_liniowy);
  });
}

bool apply_polynomial_model(Session& s) {
  return first_applied(
      s, kPolynomialModel, s.forward.polynomial_models, [&](const facts::model_poly& m) {
        if (!store::reads_as(m.cf, 1) || m.coefficients.empty()) return Attempt::kIdle;
        const inference::GoAhead go = ready(s, m);
        if (!go.holds) return failed_attempt(go.acted);
        bool acted = go.acted;
        const std::optional<inference::Reals> coefficients =
            explanation::wyznacz_liste(s, m.coefficients, acted);
        if (!coefficients) return failed_attempt(acted);
        const std::optional<double> x = explanation::oblicz(s, m.variable, acted);
        if (!x) return failed_attempt(acted);
        const std::optional<double> value = inference::wykonaj_wielomianowy(
            0.0, *x, inference::odwracanie_r(*coefficients), m.powers);
        if (!value) return failed_attempt(acted);
        return apply(s, m, *value, explanation::wyjasnienie_model_matematyczny_wielomianowy);
      });
}

}  // namespace qorm::forward
