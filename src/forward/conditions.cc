// The CF of a rule's conditions in forward chaining, and the recording of a rule's contribution.
#include "forward/conditions.h"

#include <vector>

#include "inference/chaining_state.h"
#include "inference/questioning.h"
#include "store/lists.h"

namespace qorm::forward {
namespace {

// Asked only when askable, or the negation of an askable, and no basic model concludes it.
bool may_ask(Session& s, const std::string& h) {
  const Tables& t = s.forward;
  if (t.askable.count(h) == 0 && t.negated_askable.count(h) == 0) return false;
  return t.basic_model_results.count(h) == 0 ||
         !s.store.model_b.contains([&](const facts::model_b& m) { return m.result == h; });
}

}  // namespace

ConditionsCf ocena_warunkow(Session& s, const facts::Strings& conditions) {
  std::vector<double> cfs;
  cfs.reserve(conditions.size());
  for (const std::string& h : conditions) {
    std::optional<double> cf = inference::resultant(s, h);
    if (!cf && may_ask(s, h)) {
      cf = inference::pytaj(s, h);
      if (!cf) return {std::nullopt, ""};
    }
    if (!cf) return {std::nullopt, h};
    cfs.push_back(*cf);
  }
  // Each condition against the CF of the ones after it, the empty rest counting 1.0.
  double rest = 1.0;
  for (auto it = cfs.rbegin(); it != cfs.rend(); ++it) rest = mini(*it, rest);
  return {rest, ""};
}

std::optional<double> testuj_warunki(Session& s, const facts::Strings& conditions) {
  return ocena_warunkow(s, conditions).cf;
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
  s.inference.prbd.remove_all_with(conclusion, [&](const facts::prbd& p) { return p.rule_no == no; });
  s.inference.prbd.add({no, conclusion, contribution});
}

}  // namespace qorm::forward
