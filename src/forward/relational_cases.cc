// Cases 12 to 15 of the cycle: applying a relational model, whose relation gives its conclusion,
// or the negation of it, the CF the user declares.
#include "forward/relational_cases.h"

#include <cstdint>
#include <optional>

#include "explanation/model_application.h"
#include "explanation/relation_not_resolved.h"
#include "explanation/relation_resolved.h"
#include "explanation/relational_final.h"
#include "forward/agenda.h"
#include "inference/attachments.h"
#include "inference/chaining_state.h"
#include "inference/fact_listings.h"
#include "inference/go_ahead.h"
#include "inference/relations.h"
#include "inference/rule_cf.h"
#include "store/lists.h"

namespace qorm::forward {
namespace {

// A model that may be applied now: its go-ahead condition holds (asked first if need be), its
// conclusion has no resultant and it has not been applied. Sets `acted` when the go-ahead
// condition was asked.
template <class Model>
bool may_apply(Session& s, const Model& m, bool& acted) {
  const inference::GoAhead go = inference::judge_go_ahead(s, m.go_ahead);
  acted = acted || go.acted;
  return go.holds && !inference::resultant(s, m.result) &&
         s.inference.model_stosowany.first_with(m.no) == nullptr;
}

// The values of the arguments of a model; sets `acted` as oblicz does.
std::optional<inference::Reals> values_of(Session& s, const facts::Strings& names, bool& acted) {
  inference::Reals values;
  for (const std::string& name : names) {
    const std::optional<double> v = explanation::oblicz(s, name, acted);
    if (!v) return std::nullopt;
    values.push_back(*v);
  }
  return values;
}

// The final explanation; a model whose display semaphore is neither 1 nor 0 has none.
template <class Model, class Explain>
bool explain_final(Session& s, const Model& m, double cf, Explain explanation) {
  if (m.semaphore != 0 && m.semaphore != 1) return true;
  return explanation(s, m.no, m.result, cf);
}

// The relation holds: the user declares the conclusion's CF, recorded with its negation's.
template <class Model, class Explain>
bool conclude(Session& s, const Model& m, Explain final_explanation) {
  const double cf = inference::wyznacz_cf(s, m.result, m.cf);
  inference::przedstawienie_faktow(s);
  if (!explain_final(s, m, cf, final_explanation)) return false;
  inference::append(s, m.result, cf);
  inference::append(s, store::negacja(m.result), 0.0 - cf);
  s.inference.model_stosowany.add({m.no});
  inference::wyswietl_grafike(s, m.result, cf);
  inference::przesluchaj_melodie(s, m.result, cf);
  return true;
}

// The relation does not hold: the user declares the CF of the negated conclusion.
template <class Model, class Explain>
bool conclude_negation(Session& s, const Model& m, Explain final_explanation) {
  const std::string negation = store::negacja(m.result);
  const double ncf = inference::wyznacz_cf_negatywne(s, negation);
  const double cf = 0.0 - ncf;
  inference::przedstawienie_faktow(s);
  if (!explain_final(s, m, cf, final_explanation)) return false;
  inference::append(s, negation, ncf);
  inference::append(s, m.result, cf);
  s.inference.model_stosowany.add({m.no});
  inference::wyswietl_grafike(s, negation, ncf);
  inference::przesluchaj_melodie(s, negation, ncf);
  return true;
}

// Once the explanation has begun, a model not concluded has written some of it.
Attempt explained(bool concluded) { return concluded ? Attempt::kApplied : Attempt::kActed; }

// The model's relation gives the outcome the case wants. Values first obtained in the case of a
// relation that does not hold were refused in the case of one that holds, earlier in the same
// pass: they count as if they had been typed then, so a relation they make hold is applied.
bool counts(Session& s, bool relation_holds, bool wanted, std::uint64_t values_before) {
  if (relation_holds == wanted) return true;
  return relation_holds && s.inference.zmienna_ustalona.appended() != values_before;
}

// Basic models: the first whose relation holds (`holds`) or fails (!`holds`) is applied.
bool basic(Session& s, bool holds) {
  const ModelCase c = holds ? kBasicRelationHolds : kBasicRelationFails;
  return apply_first_model(s, c, [&](std::size_t position) {
    const facts::model_b m = s.forward.basic_models[position];
    if (!inference::is_basic_relation(m.op)) return Attempt::kIdle;
    bool acted = false;
    if (!may_apply(s, m, acted)) return failed_attempt(acted);
    const std::uint64_t values_before = s.inference.zmienna_ustalona.appended();
    const std::optional<inference::Reals> v = values_of(s, {m.arg1, m.arg2}, acted);
    if (!v) return failed_attempt(acted);
    const bool relation_holds = inference::relacja(m.op, (*v)[0], (*v)[1]);
    if (!counts(s, relation_holds, holds, values_before)) return failed_attempt(acted);
    if (relation_holds)
      return explained(explanation::wyjasnienie_wstepne_model_relacyjny(s, m.no, m.result, (*v)[0],
                                                                        m.op, (*v)[1]) &&
                       conclude(s, m, explanation::wyjasnienie_model_relacyjny));
    return explained(explanation::wyjasnienie_negatywne_model_relacyjny(s, m.no, m.result, (*v)[0],
                                                                        m.op, (*v)[1]) &&
                     conclude_negation(s, m, explanation::wyjasnienie_model_relacyjny));
  });
}

// Extended models of three arguments: lower bound, tested value, upper bound.
bool interval(Session& s, bool holds) {
  const ModelCase c = holds ? kIntervalHolds : kIntervalFails;
  return apply_first_model(s, c, [&](std::size_t position) {
    const facts::model_e m = s.forward.extended_models[position];
    if (m.args.size() != 3 || !inference::is_extended_relation(m.op)) return Attempt::kIdle;
    bool acted = false;
    if (!may_apply(s, m, acted)) return failed_attempt(acted);
    const std::uint64_t values_before = s.inference.zmienna_ustalona.appended();
    const std::optional<inference::Reals> v = values_of(s, m.args, acted);
    if (!v) return failed_attempt(acted);
    const bool relation_holds = inference::relacja_r(m.op, (*v)[0], (*v)[1], (*v)[2]);
    if (!counts(s, relation_holds, holds, values_before)) return failed_attempt(acted);
    if (relation_holds)
      return explained(explanation::wyjasnienie_wstepne_model_relacyjny_r(
                           s, m.no, m.result, m.op, (*v)[0], (*v)[1], (*v)[2]) &&
                       conclude(s, m, explanation::wyjasnienie_model_relacyjny_r));
    return explained(explanation::wyjasnienie_negatywne_model_relacyjny_r(
        s, m.no, m.result, m.op, (*v)[0], (*v)[1], (*v)[2],
        [&] { return conclude_negation(s, m, explanation::wyjasnienie_model_relacyjny_r); }));
  });
}

}  // namespace

bool apply_basic_relation_true(Session& s) { return basic(s, true); }
bool apply_basic_relation_false(Session& s) { return basic(s, false); }
bool apply_interval_relation_true(Session& s) { return interval(s, true); }
bool apply_interval_relation_false(Session& s) { return interval(s, false); }

}  // namespace qorm::forward
