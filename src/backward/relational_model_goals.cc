// Goals concluded by a relational model: the user declares the CF of the conclusion that the
// relation supports, and both names are recorded.
#include "backward/relational_model_goals.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "backward/blocking.h"
#include "backward/goal.h"
#include "backward/goal_index.h"
#include "backward/verification_message.h"
#include "explanation/model_application.h"
#include "explanation/negated_goal_not_resolved.h"
#include "explanation/negated_goal_resolved.h"
#include "explanation/relation_not_resolved.h"
#include "explanation/relation_resolved.h"
#include "explanation/relational_final.h"
#include "inference/attachments.h"
#include "inference/chaining_state.h"
#include "inference/fact_listings.h"
#include "inference/go_ahead.h"
#include "inference/model_blocking.h"
#include "inference/relations.h"
#include "inference/rule_cf.h"
#include "store/lists.h"

namespace qorm::backward {
namespace {

using GoOn = std::function<bool()>;

// The goal and the two names the model's conclusion stands for.
struct Names {
  std::string goal, x, nx;
  bool positive;
};

Names names_of(const std::string& goal) {
  const bool positive = !is_negated(goal);
  const std::string x = positive_form(goal);
  return {goal, x, positive ? store::negacja(x) : goal, positive};
}

// What differs between basic and extended models.
bool relational(const facts::model_b& m) { return inference::is_basic_relation(m.op); }
bool relational(const facts::model_e& m) { return inference::is_extended_relation(m.op); }
bool applicable(const facts::model_b& m) { return relational(m); }
bool applicable(const facts::model_e& m) { return relational(m) && m.args.size() == 3; }

std::optional<inference::Reals> values(Session& s, const facts::Strings& args) {
  inference::Reals out;
  for (const std::string& a : args) {
    const std::optional<double> v = explanation::oblicz(s, a);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}
std::optional<inference::Reals> values(Session& s, const facts::model_b& m) {
  return values(s, facts::Strings{m.arg1, m.arg2});
}
std::optional<inference::Reals> values(Session& s, const facts::model_e& m) {
  return values(s, m.args);
}

bool holds(const facts::model_b& m, const inference::Reals& v) {
  return inference::relacja(m.op, v[0], v[1]);
}
bool holds(const facts::model_e& m, const inference::Reals& v) {
  return inference::relacja_r(m.op, v[0], v[1], v[2]);
}

// The preliminary explanation of the model for the goal, followed by the rest of the
// application; a violated bound of an extended relation may run the rest once per bound.
bool explain_then(Session& s, const facts::model_b& m, const Names& n, const inference::Reals& v,
                  bool relation_holds, const GoOn& go_on) {
  namespace x = explanation;
  const std::string& g = n.goal;
  bool explained = false;
  if (n.positive && relation_holds)
    explained = x::wyjasnienie_wstepne_model_relacyjny(s, m.no, g, v[0], m.op, v[1]);
  else if (n.positive)
    explained = x::wyjasnienie_negatywne_model_relacyjny(s, m.no, g, v[0], m.op, v[1]);
  else if (relation_holds)
    explained = x::wyjasnienie_negatywne_model_relacyjny_zanegowany(s, m.no, g, v[0], m.op, v[1]);
  else
    explained = x::wyjasnienie_wstepne_model_relacyjny_zanegowany(s, m.no, g, v[0], m.op, v[1]);
  return explained && go_on();
}

bool explain_then(Session& s, const facts::model_e& m, const Names& n, const inference::Reals& v,
                  bool relation_holds, const GoOn& go_on) {
  namespace x = explanation;
  const std::string& g = n.goal;
  if (n.positive && relation_holds)
    return x::wyjasnienie_wstepne_model_relacyjny_r(s, m.no, g, m.op, v[0], v[1], v[2]) && go_on();
  if (n.positive)
    return x::wyjasnienie_negatywne_model_relacyjny_r(s, m.no, g, m.op, v[0], v[1], v[2], go_on);
  if (relation_holds)
    return x::wyjasnienie_negatywne_model_relacyjny_r_zanegowany(s, m.no, g, m.op, v[0], v[1],
                                                                 v[2]) &&
           go_on();
  return x::wyjasnienie_wstepne_model_relacyjny_r_zanegowany(s, m.no, g, m.op, v[0], v[1], v[2],
                                                             go_on);
}

bool final_explanation(Session& s, const facts::model_b& m, const std::string& x, double cf) {
  return explanation::wyjasnienie_model_relacyjny(s, m.no, x, cf);
}
bool final_explanation(Session& s, const facts::model_e& m, const std::string& x, double cf) {
  return explanation::wyjasnienie_model_relacyjny_r(s, m.no, x, cf);
}

constexpr bool kExtended(const facts::model_b&) { return false; }
constexpr bool kExtended(const facts::model_e&) { return true; }

// The declared CF, the explanation that closes the model, the records and the attachments.
// Fails, recording nothing, when the closing explanation fails.
template <class Model>
bool conclude(Session& s, const Model& m, const Names& n, bool relation_holds, double& goal_cf) {
  double cf_x = 0, cf_nx = 0;
  if (relation_holds) {
    cf_x = inference::wyznacz_cf(s, n.x, m.cf);
    cf_nx = 0.0 - cf_x;
  } else {
    cf_nx = inference::wyznacz_cf_negatywne(s, n.nx);
    cf_x = 0.0 - cf_nx;
  }
  goal_cf = n.positive ? cf_x : cf_nx;
  inference::przedstawienie_faktow(s);
  // The model states X, so its closing statement names X with the CF recorded for it.
  if (!final_explanation(s, m, n.x, cf_x)) return false;
  if (n.positive && relation_holds) {
    inference::append(s, n.x, cf_x);
    inference::append(s, n.nx, cf_nx);
  } else {
    inference::append(s, n.nx, cf_nx);
    inference::append(s, n.x, cf_x);
  }
  s.inference.model_stosowany.add({m.no});
  const bool shows_x = relation_holds && (n.positive || !kExtended(m));
  const std::string& shown = shows_x ? n.x : n.nx;
  const double shown_cf = shows_x ? cf_x : cf_nx;
  inference::wyswietl_grafike(s, shown, shown_cf);
  inference::przesluchaj_melodie(s, shown, shown_cf);
  return true;
}

template <class Model>
std::optional<double> apply(Session& s, const Model& m, const Names& n, bool want_holds) {
  if (!inference::sprawdz(s, m.go_ahead) || !applicable(m) || inference::resultant(s, n.goal) ||
      s.inference.model_stosowany.first_with(m.no) != nullptr)
    return std::nullopt;
  const std::uint64_t values_before = s.inference.zmienna_ustalona.appended();
  const std::optional<inference::Reals> v = values(s, m);
  if (!v) return std::nullopt;
  const bool relation_holds = holds(m, *v);
  // Values first obtained in the try for a relation that does not hold were refused in the try
  // for one that holds: they count as if they had been typed then.
  const bool new_values = s.inference.zmienna_ustalona.appended() != values_before;
  if (relation_holds != want_holds && !(relation_holds && new_values)) return std::nullopt;
  komunikat(s, n.goal);
  double goal_cf = 0;
  if (!explain_then(s, m, n, *v, relation_holds,
                    [&] { return conclude(s, m, n, relation_holds, goal_cf); }))
    return std::nullopt;
  return goal_cf;
}

// A relation that holds is tried over every model of the kind before one that does not; then
// the singular model of the goal itself whose go-ahead condition fails blocks the consultation.
template <class Model>
Outcome of_kind(Session& s, const std::string& goal) {
  const Names n = names_of(goal);
  for (const bool want_holds : {true, false})
    for (const Model& m : models_of<Model>(s, n.x))
      if (const std::optional<double> cf = apply(s, m, n, want_holds)) return answer(*cf);
  for (const Model& m : models_of<Model>(s, goal))
    if (relational(m) && !inference::sprawdz(s, m.go_ahead) &&
        !inference::inne_warunki_stosowania_modelu(s, goal) && explanation::remove_model_fact(s, m))
      blokowanie(s, m.no);
  return next_clause();
}

}  // namespace

Outcome relational_model_goal(Session& s, const std::string& goal) {
  const Outcome basic = of_kind<facts::model_b>(s, goal);
  if (basic.ends != Outcome::Ends::Next) return basic;
  return of_kind<facts::model_e>(s, goal);
}

}  // namespace qorm::backward
