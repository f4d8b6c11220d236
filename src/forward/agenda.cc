// The agenda of the cycle: which rules a pass tries, and which wait for a name to be resolved.
#include "forward/agenda.h"

#include "inference/chaining_state.h"
#include "inference/group_resultant.h"
#include "store/lists.h"

namespace qorm::forward {
namespace {

void add_candidate(Tables& t, const facts::rule& r, std::size_t position) {
  if (t.disjunctive.count(r.conclusion) > 0) {
    t.candidates[kDisjunctive].insert(position);
    t.candidates[kSkipped].insert(position);
  } else if (r.conditions != facts::Strings{"no condition"}) {
    t.candidates[kCumulative].insert(position);
  }
}

}  // namespace

void build_agenda(Session& s) {
  Tables& t = s.forward;
  t = Tables{};
  s.store.disjunctive_rule.walk(
      [&](const facts::disjunctive_rule& d) { t.disjunctive.insert(d.conclusion); });
  s.store.rule.walk([&](const facts::rule& r) {
    const std::size_t position = t.rules.size();
    t.rules.push_back(r);
    t.position_of.try_emplace(r.no, position);
    add_candidate(t, r, position);
  });
  if (const std::optional<facts::Strings> askable = inference::ogolna_lista_dopytywalnych(s)) {
    t.askable.insert(askable->begin(), askable->end());
    const facts::Strings negated = store::neguj_liste(*askable);
    t.negated_askable.insert(negated.begin(), negated.end());
  }
  s.store.model_b.walk([&](const facts::model_b& m) { t.basic_model_results.insert(m.result); });
  t.resultants_seen = s.inference.wypadkowa_prbd.appended();
}

void wait_for(Session& s, RuleCase rule_case, std::size_t position, const std::string& name) {
  s.forward.candidates[rule_case].erase(position);
  s.forward.waiting[name].push_back({rule_case, position});
}

void wake(Session& s) {
  Tables& t = s.forward;
  const auto& store = s.inference.wypadkowa_prbd;
  if (store.appended() == t.resultants_seen) return;
  store.walk_appended_since(t.resultants_seen, [&](const facts::wypadkowa_prbd& r) {
    const auto it = t.waiting.find(r.name);
    if (it == t.waiting.end()) return;
    for (const Waiting& w : it->second) t.candidates[w.rule_case].insert(w.position);
    t.waiting.erase(it);
  });
  t.resultants_seen = store.appended();
}

void rearm(Session& s, int rule_no) {
  Tables& t = s.forward;
  const auto it = t.position_of.find(rule_no);
  if (it == t.position_of.end()) return;
  add_candidate(t, t.rules[it->second], it->second);
}

void retire(Session& s, std::size_t position) {
  for (auto& set : s.forward.candidates) set.erase(position);
}

// A group is classified once, when it completes: its rules are out of the rule cases from then
// on, so its contributions and disjunctive records no longer change. A disjunctive group
// without a usable contribution never gets a resultant and joins no queue.
void group_complete(Session& s, const std::string& conclusion, bool disjunctive) {
  Tables& t = s.forward;
  if (!disjunctive) {
    const double p = inference::dodatnie_cf(s, conclusion);
    const double n = inference::ujemne_cf(s, conclusion);
    (p * n == -1.0 ? t.cumulative_cancelling : t.cumulative_groups).push_back(conclusion);
    return;
  }
  if (inference::jednakowe_znaki(s, conclusion)) {
    if (s.inference.prbd.first_with(conclusion) != nullptr)
      t.disjunctive_one_sign.push_back(conclusion);
  } else if (!inference::dodatnie_cf_warunkow(s, conclusion).empty()) {
    t.disjunctive_mixed.push_back(conclusion);
  }
}

}  // namespace qorm::forward
