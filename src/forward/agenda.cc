// The agenda of the cycle: which rules a pass tries, and which wait for a name to be resolved.
#include "forward/agenda.h"

#include <algorithm>
#include <cstdint>

#include "forward/rule_state.h"
#include "inference/chaining_state.h"
#include "inference/group_resultant.h"
#include "inference/read_recorder.h"
#include "inference/relations.h"
#include "store/lists.h"
#include "store/real_reading.h"
#include "store/rule_names.h"

namespace qorm::forward {
namespace {

std::size_t model_rows(Session& s) {
  return s.store.model_b.size() + s.store.model_e.size() + s.store.model_lin.size() +
         s.store.model_poly.size();
}

bool relational(const std::string& op) {
  return inference::is_basic_relation(op) || inference::is_extended_relation(op);
}

// The models of a table as the consultation finds them, each a candidate of the cases whose
// fixed tests (its CF text, its operation, its number of arguments) it passes.
template <class Model, class Cases>
void take_models(Tables& t, store::ModelTable<Model>& table, std::vector<Model>& models,
                 Cases cases_of) {
  table.walk([&](const Model& m) {
    const std::size_t position = models.size();
    models.push_back(m);
    t.live_models.insert(m.no);
    for (const ModelCase c : cases_of(m)) t.model_candidates[c].insert(position);
  });
}

void build_model_agenda(Session& s) {
  Tables& t = s.forward;
  using Cases = std::vector<ModelCase>;
  take_models(t, s.store.model_b, t.basic_models, [](const facts::model_b& m) {
    if (inference::is_basic_relation(m.op)) return Cases{kBasicRelationHolds, kBasicRelationFails};
    return store::reads_as(m.cf, 1) && !relational(m.op) ? Cases{kBasicModel} : Cases{};
  });
  take_models(t, s.store.model_e, t.extended_models, [](const facts::model_e& m) {
    if (inference::is_extended_relation(m.op))
      return m.args.size() == 3 ? Cases{kIntervalHolds, kIntervalFails} : Cases{};
    return store::reads_as(m.cf, 1) && !relational(m.op) ? Cases{kExtendedModel} : Cases{};
  });
  take_models(t, s.store.model_lin, t.linear_models, [](const facts::model_lin& m) {
    return store::reads_as(m.cf, 1) ? Cases{kLinearModel} : Cases{};
  });
  take_models(t, s.store.model_poly, t.polynomial_models, [](const facts::model_poly& m) {
    return store::reads_as(m.cf, 1) ? Cases{kPolynomialModel} : Cases{};
  });
  t.model_rows = model_rows(s);
  t.values_seen = s.inference.zmienna_ustalona.appended();
}

void wake_models(Tables& t, const std::string& name) {
  if (t.models_waiting.empty()) return;
  const auto it = t.models_waiting.find(name);
  if (it == t.models_waiting.end()) return;
  for (const ModelWaiting& w : it->second) t.model_candidates[w.model_case].insert(w.position);
  t.models_waiting.erase(it);
}

// The number of the model at `position` of the table that case `c` takes its models from.
int model_number(const Tables& t, ModelCase c, std::size_t position) {
  switch (c) {
    case kBasicModel:
    case kBasicRelationHolds:
    case kBasicRelationFails:
      return t.basic_models[position].no;
    case kExtendedModel:
    case kIntervalHolds:
    case kIntervalFails:
      return t.extended_models[position].no;
    case kLinearModel:
      return t.linear_models[position].no;
    default:
      return t.polynomial_models[position].no;
  }
}

// Blocking removes models, never adds them: once the model base has fewer rows, the numbers of
// the models left are taken again (they are unique, as chaining starts only then).
void note_removed_models(Session& s) {
  Tables& t = s.forward;
  if (model_rows(s) == t.model_rows) return;
  t.live_models.clear();
  const auto note = [&](const auto& m) { t.live_models.insert(m.no); };
  s.store.model_b.walk(note);
  s.store.model_e.walk(note);
  s.store.model_lin.walk(note);
  s.store.model_poly.walk(note);
  t.model_rows = model_rows(s);
  t.models_removed = true;
}

// The model is still in the model base.
bool present(Session& s, ModelCase c, std::size_t position) {
  note_removed_models(s);
  return s.forward.live_models.count(model_number(s.forward, c, position)) > 0;
}

void add_kind(Tables& t, inference::NameId name, std::uint8_t kind) {
  if (name >= t.name_kinds.size()) t.name_kinds.resize(name + 1, 0);
  t.name_kinds[name] |= kind;
}

bool no_condition_only(const facts::Strings& conditions) {
  return conditions.size() == 1 && conditions[0] == "no condition";
}

void add_candidate(Tables& t, std::size_t position) {
  const AgendaRule& r = t.rules[position];
  if (kinds_of(t, r.conclusion) & kDisjunctiveConclusion) {
    t.candidates[kDisjunctive].insert(position);
    t.candidates[kSkipped].insert(position);
  } else if (!no_condition_only(r.row->conditions)) {
    t.candidates[kCumulative].insert(position);
  }
}

// Gives each rule the position of the first rule of its number, and keeps that position by
// number, from each rule's number and position in table order (`first_of_number` as take_rules
// leaves it). Rule bases number their rules in order, so the numbers are usually sorted already.
void number_rules(Tables& t) {
  std::vector<std::pair<int, std::uint32_t>>& by_number = t.first_of_number;
  if (!std::is_sorted(by_number.begin(), by_number.end()))
    std::sort(by_number.begin(), by_number.end());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < by_number.size(); ++i) {
    const auto [no, position] = by_number[i];  // a copy: the entry may be overwritten below
    if (kept == 0 || by_number[kept - 1].first != no) by_number[kept++] = {no, position};
    t.rules[position].number_at = by_number[kept - 1].second;
  }
  by_number.resize(kept);
}

// The rules with their names as numbers of the resultant table. The load has numbered the rule
// names already (store::rule_names); the consultation's start has the resultant table number its
// names from them, so that rule name n is resultant name n and no name is looked up here.
void take_rules(Session& s) {
  Tables& t = s.forward;
  inference::ResultantTable& names = s.inference.wypadkowa_prbd;
  const std::shared_ptr<const store::RuleNames> numbered = store::rule_names(s);
  const store::RuleNames& x = *numbered;
  std::vector<inference::NameId> renumbered;
  if (names.numbered_from() != &x) {
    renumbered.resize(x.names());
    for (std::uint32_t n = 0; n < x.names(); ++n) renumbered[n] = names.id(x.name(n));
  }
  const auto id = [&](std::uint32_t n) { return renumbered.empty() ? n : renumbered[n]; };
  t.rules.reserve(x.rules());
  t.condition_names.reserve(x.conditions.size());
  t.first_of_number.reserve(x.rules());
  // The tables of the marks and contributions get a row for most rules, or for most conclusions
  // (one pending list each); their indexes are made large enough at once.
  const std::size_t conclusions = s.store.lista_numerow_regul_kumulatywnych.size() +
                                  s.store.lista_numerow_regul_dysjunktywnych.size();
  s.inference.regula_zastosowana.reserve(x.rules());
  s.inference.prbd.reserve(conclusions);
  s.inference.dysjunkt.reserve(s.store.lista_numerow_regul_dysjunktywnych.size());
  std::size_t position = 0;
  s.store.rule.walk([&](const facts::rule& r) {
    const auto first = static_cast<std::uint32_t>(t.condition_names.size());
    for (const std::uint32_t c : x.conditions_of(position)) t.condition_names.push_back(id(c));
    t.rules.push_back(AgendaRule{.row = &r,
                                 .conclusion = id(x.conclusion[position]),
                                 .first_condition = first,
                                 .conditions = static_cast<std::uint32_t>(r.conditions.size()),
                                 .number_at = 0});
    t.first_of_number.emplace_back(r.no, static_cast<std::uint32_t>(position));
    add_candidate(t, position);
    ++position;
  });
  number_rules(t);
}

}  // namespace

void build_agenda(Session& s) {
  Tables& t = s.forward;
  t = Tables{};
  inference::ResultantTable& names = s.inference.wypadkowa_prbd;
  t.name_kinds.assign(names.names(), 0);
  s.store.disjunctive_rule.walk([&](const facts::disjunctive_rule& d) {
    add_kind(t, names.id(d.conclusion), kDisjunctiveConclusion);
  });
  take_rules(s);
  if (const std::optional<facts::Strings> askable = inference::ogolna_lista_dopytywalnych(s)) {
    for (const std::string& name : *askable) add_kind(t, names.id(name), kAskable);
    for (const std::string& name : store::neguj_liste(*askable))
      add_kind(t, names.id(name), kNegatedAskable);
  }
  s.store.model_b.walk(
      [&](const facts::model_b& m) { add_kind(t, names.id(m.result), kBasicModelResult); });
  build_model_agenda(s);
  index_rules_using(t, names.names());
  t.user_marks.resize(t.user_positions.size());
  for (std::size_t i = 0; i < t.user_positions.size(); ++i)
    t.user_marks[i] = t.rules[t.user_positions[i]].number_at;
  t.first_waiting.assign(names.names(), Tables::kNone);
  t.contributed.assign(t.rules.size(), false);
  t.contributions_of = s.inference.prbd.empty() ? s.inference.prbd.changes() : UINT64_MAX;
  t.resultants_seen = s.inference.wypadkowa_prbd.appended();
}

std::span<const inference::NameId> conditions_of(const Tables& t, std::size_t position) {
  const AgendaRule& r = t.rules[position];
  return {t.condition_names.data() + r.first_condition, r.conditions};
}

std::span<const std::uint32_t> marks_of_rules_using(const Tables& t, inference::NameId condition) {
  const std::span<const std::uint32_t> users = rules_using(t, condition);
  if (users.empty()) return {};
  return {t.user_marks.data() + (users.data() - t.user_positions.data()), users.size()};
}

std::uint32_t first_rule_numbered(const Tables& t, int no) {
  const auto at = std::lower_bound(t.first_of_number.begin(), t.first_of_number.end(),
                                   std::pair<int, std::uint32_t>{no, 0});
  return at == t.first_of_number.end() || at->first != no ? Tables::kNone : at->second;
}

std::uint8_t kinds_of(const Tables& t, inference::NameId name) {
  return name < t.name_kinds.size() ? t.name_kinds[name] : 0;
}

void wait_for(Session& s, RuleCase rule_case, std::size_t position, inference::NameId name) {
  Tables& t = s.forward;
  t.candidates[rule_case].erase(position);
  if (name >= t.first_waiting.size())
    t.first_waiting.resize(s.inference.wypadkowa_prbd.names(), Tables::kNone);
  t.waiting_links.push_back(WaitingLink{.position = static_cast<std::uint32_t>(position),
                                        .next = t.first_waiting[name],
                                        .rule_case = static_cast<std::uint8_t>(rule_case)});
  t.first_waiting[name] = static_cast<std::uint32_t>(t.waiting_links.size() - 1);
}

void wake(Session& s) {
  Tables& t = s.forward;
  const auto& store = s.inference.wypadkowa_prbd;
  if (store.appended() != t.resultants_seen) {
    store.walk_appended_since(t.resultants_seen,
                              [&](const facts::wypadkowa_prbd& r, inference::NameId name) {
                                wake_models(t, r.name);
                                if (name >= t.first_waiting.size()) return;
                                for (std::uint32_t i = t.first_waiting[name]; i != Tables::kNone;
                                     i = t.waiting_links[i].next) {
                                  const WaitingLink& w = t.waiting_links[i];
                                  t.candidates[w.rule_case].insert(w.position);
                                }
                                t.first_waiting[name] = Tables::kNone;
                              });
    t.resultants_seen = store.appended();
  }
  const auto& values = s.inference.zmienna_ustalona;
  if (values.appended() != t.values_seen) {
    values.walk_appended_since(t.values_seen,
                               [&](const facts::zmienna_ustalona& v) { wake_models(t, v.name); });
    t.values_seen = values.appended();
  }
  note_removed_models(s);
  if (t.models_removed) {
    for (const auto& [name, models] : t.models_waiting)
      for (const ModelWaiting& w : models) t.model_candidates[w.model_case].insert(w.position);
    t.models_waiting.clear();
    t.models_removed = false;
  }
}

bool apply_first_model(Session& s, ModelCase c,
                       const std::function<Attempt(std::size_t)>& attempt) {
  Tables& t = s.forward;
  std::set<std::size_t>& candidates = t.model_candidates[c];
  for (auto it = candidates.begin(); it != candidates.end();) {
    const std::size_t position = *it++;
    if (!present(s, c, position)) {
      candidates.erase(position);
      continue;
    }
    inference::ReadRecorder reads(s);
    const Attempt did = attempt(position);
    if (did == Attempt::kApplied) {
      candidates.erase(position);
      return true;
    }
    if (did == Attempt::kActed) continue;
    candidates.erase(position);
    std::unordered_set<std::string> seen;
    for (const std::string& name : reads.names())
      if (seen.insert(name).second) t.models_waiting[name].push_back({c, position});
  }
  return false;
}

void rearm(Session& s, std::size_t position) { add_candidate(s.forward, position); }

void retire(Session& s, std::size_t position) {
  for (auto& set : s.forward.candidates) set.erase(position);
}

// A group is classified once, when it completes: its rules are out of the rule cases from then
// on, so its contributions and disjunctive records no longer change. A disjunctive group
// without a usable contribution never gets a resultant and joins no queue.
void group_complete(Session& s, inference::NameId name, bool disjunctive) {
  Tables& t = s.forward;
  if (!disjunctive) {
    const double p = inference::dodatnie_cf(s, name);
    const double n = inference::ujemne_cf(s, name);
    (p * n == -1.0 ? t.cumulative_cancelling : t.cumulative_groups).push_back(name);
    return;
  }
  const std::string conclusion(s.inference.wypadkowa_prbd.name(name));
  if (inference::jednakowe_znaki(s, conclusion)) {
    if (s.inference.prbd.first_with(name) != nullptr) t.disjunctive_one_sign.push_back(name);
  } else if (!inference::dodatnie_cf_warunkow(s, conclusion).empty()) {
    t.disjunctive_mixed.push_back(name);
  }
}

}  // namespace qorm::forward
