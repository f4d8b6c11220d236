// The declared facts at the start of a consultation: recorded in the CF store, and the exclusive
// partners of each completed.
#include "inference/declared_facts.h"

#include <algorithm>

#include "inference/chaining_state.h"
#include "inference/constraints.h"
#include "inference/exact_completion.h"
#include "inference/uncertain_completion.h"
#include "store/lists.h"
#include "store/real_reading.h"

namespace qorm::inference {
namespace {

bool holds(const facts::Strings& members, const std::string& x) {
  return std::find(members.begin(), members.end(), x) != members.end();
}

// The members of the first exact constraint, in table order, that holds x and, as `two`
// says, has or has not exactly two members.
std::optional<facts::Strings> exact_holding(Session& s, const std::string& x, bool two) {
  const facts::constraint* c = s.store.constraint.first([&](const facts::constraint& c) {
    return ograniczenie_dychotomiczne(c.conditions) == two && holds(c.conditions, x);
  });
  if (c == nullptr) return std::nullopt;
  return c->conditions;
}

// The others of `members` (all but every occurrence of x) set false through the scratch list.
bool set_others_false(Session& s, const std::string& x, const facts::Strings& others) {
  kasowanie_listy_bez_warunku(s);
  s.inference.lista_bez_warunku.add_front({others});
  const bool done = pamietaj_warunki_pozostale(s, x, -1.0);
  kasowanie_listy_bez_warunku(s);
  return done;
}

template <class Fact>
void record_declared(Session& s, FactTable<Fact>& declared) {
  ResultantTable& rows = s.inference.wypadkowa_prbd;
  declared.walk([&](const Fact& f) {
    const std::optional<double> v = store::read_real(f.cf);
    if (!v) return;
    // A name without a resultant gets its row here, so numbering it now changes no number.
    const NameId name = rows.id(f.name);
    if (resultant(s, name)) return;
    rows.add(name, *v);
    const NameId negation = rows.negation(name);
    if (!resultant(s, negation)) rows.add(negation, 0.0 - *v);
  });
}

// Only a name that stands at its own declared CF completes its constraints.
template <class Fact>
void complete_declared(Session& s, FactTable<Fact>& declared, StandsAtDeclaredCf stands) {
  declared.walk([&](const Fact& f) {
    const std::optional<double> v = store::read_real(f.cf);
    if (!v) return;
    const std::optional<double> recorded = resultant(s, f.name);
    const bool at_declared = stands == StandsAtDeclaredCf::kAnyRow ? has_entry(s, f.name, *v)
                                                                   : recorded && *recorded == *v;
    if (at_declared) uzupelnienie_wykluczajacych(s, f.name, *v);
  });
}

}  // namespace

void seed_working_memory(Session& s, StandsAtDeclaredCf stands) {
  record_declared(s, s.store.fact);
  complete_declared(s, s.store.fact, stands);
  record_declared(s, s.store.m_fact);
  complete_declared(s, s.store.m_fact, stands);
  // No completion reads an argument value, so fixing them before the m_facts or after is alike.
  s.store.argument_known.walk([&](const facts::argument_known& a) {
    s.inference.zmienna_ustalona.add({a.name, a.value});
  });
}

bool uzupelnienie_wykluczajacych(Session& s, const std::string& x, double v) {
  Constraints& exact = s.store.constraint;
  const auto not_at = [&](double cf) {
    return [&s, cf](const std::string& y) { return !has_entry(s, y, cf); };
  };
  if (v == 1.0) {
    if (const std::optional<std::string> y = two_member_partner(exact, x, not_at(-1.0))) {
      append(s, *y, -1.0);
      return true;
    }
    if (const std::optional<facts::Strings> members = exact_holding(s, x, false))
      return set_others_false(s, x, store::usun(x, *members));
  }
  if (v == -1.0) {
    if (const std::optional<facts::Strings> members = exact_holding(s, x, false))
      return szukaj_w_liscie(s, x, *members);
    if (const std::optional<std::string> y = two_member_partner(exact, x, not_at(1.0))) {
      append(s, *y, 1.0);
      return true;
    }
  }
  if (!(v >= -1.0 && v <= 1.0)) return false;
  if (const std::optional<facts::Strings> members =
          first_constraint_holding(s.store.constraint_u, x))
    return complete_uncertain_constraint(s, *members);
  append(s, store::negacja(x), 0.0 - v);
  return true;
}

bool szukaj_w_liscie(Session& s, const std::string& x, const facts::Strings& members) {
  facts::Strings candidates;
  for (const std::string& m : members) {
    if (m == x) continue;
    const bool other_cf = s.inference.wypadkowa_prbd.contains_with(
        m, [](const facts::wypadkowa_prbd& r) { return r.cf != 1.0; });
    if (!other_cf) candidates.push_back(m);
  }
  const auto at_one = std::find_if(candidates.begin(), candidates.end(),
                                   [&](const std::string& m) { return has_entry(s, m, 1.0); });
  if (at_one == candidates.end()) return false;
  const facts::Strings others = store::usun(*at_one, candidates);
  if (others.empty()) return false;
  return set_others_false(s, x, others);
}

}  // namespace qorm::inference
