// The CF of a rule's conditions in forward chaining, and the recording of a rule's contribution.
#include "forward/conditions.h"

#include <vector>

#include "forward/agenda.h"
#include "inference/chaining_state.h"
#include "inference/questioning.h"
#include "store/lists.h"

namespace qorm::forward {
namespace {

// Asked only when askable, or the negation of an askable, and no basic model concludes it.
bool may_ask(Session& s, inference::NameId h) {
  const std::uint8_t kinds = kinds_of(s.forward, h);
  if ((kinds & (kAskable | kNegatedAskable)) == 0) return false;
  const std::string_view name = s.inference.wypadkowa_prbd.name(h);
  return (kinds & kBasicModelResult) == 0 ||
         !s.store.model_b.contains([&](const facts::model_b& m) { return m.result == name; });
}

}  // namespace

ConditionsCf evaluate_conditions(Session& s, const facts::Strings& conditions) {
  std::vector<inference::NameId> names;
  names.reserve(conditions.size());
  for (const std::string& h : conditions) names.push_back(s.inference.wypadkowa_prbd.id(h));
  const NumberedConditionsCf cf = evaluate_conditions(s, names);
  if (cf.waits_for == inference::kNoName) return {cf.cf, ""};
  return {cf.cf, std::string(s.inference.wypadkowa_prbd.name(cf.waits_for))};
}

NumberedConditionsCf evaluate_conditions(Session& s,
                                         std::span<const inference::NameId> conditions) {
  // Most rules have a few conditions: their CFs stay on the stack.
  constexpr std::size_t kFew = 16;
  double few[kFew];
  std::vector<double> many;
  double* cfs = few;
  if (conditions.size() > kFew) {
    many.resize(conditions.size());
    cfs = many.data();
  }
  std::size_t known = 0;
  for (const inference::NameId h : conditions) {
    std::optional<double> cf = inference::resultant(s, h);
    if (!cf && may_ask(s, h)) {
      cf = inference::pytaj(s, std::string(s.inference.wypadkowa_prbd.name(h)));
      if (!cf) return {};
    }
    if (!cf) return {std::nullopt, h};
    cfs[known++] = *cf;
  }
  // Each condition against the CF of the ones after it, the empty rest counting 1.0.
  double rest = 1.0;
  while (known > 0) rest = mini(cfs[--known], rest);
  return {rest};
}

std::optional<double> testuj_warunki(Session& s, const facts::Strings& conditions) {
  return evaluate_conditions(s, conditions).cf;
}

double mini(double a, double b) { return b <= a ? b : a; }

std::optional<facts::Strings> ogolna_lista_zanegowanych_dopytywalnych(const Session& s) {
  const std::optional<facts::Strings> askable = inference::ogolna_lista_dopytywalnych(s);
  if (!askable) return std::nullopt;
  return store::neguj_liste(*askable);
}

void aktualizacja_prbd(Session& s, int no, const std::string& conclusion, double contribution) {
  // A rule's contributions are recorded under its own conclusion only, so the rows of its
  // number are all rows of that conclusion.
  s.inference.prbd.remove_all_with(conclusion,
                                   [&](const facts::prbd& p) { return p.rule_no == no; });
  s.inference.prbd.add({no, conclusion, contribution});
}

void record_contribution(Session& s, std::size_t position, double contribution) {
  Tables& t = s.forward;
  const AgendaRule& rule = t.rules[position];
  const facts::rule& r = *rule.row;
  auto& prbd = s.inference.prbd;
  const bool followed = prbd.changes() == t.contributions_of;
  if (followed && !t.contributed[rule.number_at])
    prbd.add({r.no, r.conclusion, contribution}, rule.conclusion);
  else
    aktualizacja_prbd(s, r.no, r.conclusion, contribution);
  t.contributed[rule.number_at] = true;
  if (followed) t.contributions_of = prbd.changes();
}

}  // namespace qorm::forward
