// Goals that are the result of an arithmetic model: computed once, then they hold with CF 1.
#include "backward/arithmetic_model_goals.h"

#include <vector>

#include "backward/goal_index.h"
#include "explanation/arithmetic_models.h"
#include "explanation/model_application.h"
#include "inference/go_ahead.h"
#include "inference/listings.h"
#include "inference/model_blocking.h"
#include "inference/relations.h"
#include "store/real_reading.h"

namespace qorm::backward {
namespace {

bool relational(const std::string& op) {
  return inference::is_basic_relation(op) || inference::is_extended_relation(op);
}

// A linear or polynomial model without terms computes nothing: its explanation cannot be
// written, and one shown and then failed would be shown again at every later look at its result.
bool computes(const facts::model_b& m) { return !relational(m.op); }
bool computes(const facts::model_e& m) { return !relational(m.op); }
bool computes(const facts::model_lin& m) { return !m.coefficients.empty(); }
bool computes(const facts::model_poly& m) { return !m.coefficients.empty(); }

bool explain(Session& s, const facts::model_b& m, double value) {
  return explanation::wyjasnienie_model_matematyczny(s, m.no, m.result, value);
}
bool explain(Session& s, const facts::model_e& m, double value) {
  return explanation::wyjasnienie_model_matematyczny_2(s, m.no, m.result, value);
}
bool explain(Session& s, const facts::model_lin& m, double value) {
  return explanation::wyjasnienie_model_matematyczny_liniowy(s, m.no, m.result, value);
}
bool explain(Session& s, const facts::model_poly& m, double value) {
  return explanation::wyjasnienie_model_matematyczny_wielomianowy(s, m.no, m.result, value);
}

// The go-ahead condition is judged before the value and the mark are looked at, so it is
// evaluated, and may be asked, even for a goal whose value is fixed already.
template <class Model>
bool compute(Session& s, const Model& m, const std::string& goal) {
  if (!store::reads_as(m.cf, 1) || !computes(m) || !inference::sprawdz(s, m.go_ahead)) return false;
  if (s.inference.zmienna_ustalona.first_with(goal) != nullptr ||
      s.inference.model_stosowany.first_with(m.no) != nullptr)
    return false;
  const std::optional<double> value = explanation::model_value(s, m);
  if (!value) return false;
  inference::przedstawienie_zmiennych(s);
  if (!explain(s, m, *value)) return false;
  s.inference.zmienna_ustalona.add({goal, *value});
  s.inference.model_stosowany.add({m.no});
  return true;
}

template <class Model>
bool block(Session& s, const Model& m, const std::string& goal) {
  return computes(m) && !inference::sprawdz(s, m.go_ahead) &&
         !inference::inne_warunki_stosowania_modelu(s, goal) &&
         explanation::remove_model_fact(s, m);
}

template <class Model>
Outcome of_kind(Session& s, const std::string& goal) {
  for (const Model& m : models_of<Model>(s, goal))
    if (compute(s, m, goal)) return answer(1.0);
  for (const Model& m : models_of<Model>(s, goal))
    if (block(s, m, goal)) {
      inference::blokowanie_modelu_arytmetycznego(s, m.no, goal);
      return failure();
    }
  return next_clause();
}

}  // namespace

Outcome arithmetic_model_goal(Session& s, const std::string& goal) {
  Outcome o = of_kind<facts::model_b>(s, goal);
  if (o.ends == Outcome::Ends::Next) o = of_kind<facts::model_e>(s, goal);
  if (o.ends == Outcome::Ends::Next) o = of_kind<facts::model_lin>(s, goal);
  if (o.ends == Outcome::Ends::Next) o = of_kind<facts::model_poly>(s, goal);
  return o;
}

}  // namespace qorm::backward
