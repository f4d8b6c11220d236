// Recording of CFs in the resultant store: declared conditions with their constraints, and the
// resultants of conclusions.
#include "inference/cf_store.h"

#include "inference/chaining_state.h"
#include "inference/constraints.h"
#include "inference/exact_completion.h"
#include "inference/fact_listings.h"
#include "inference/listings.h"
#include "inference/uncertain_completion.h"
#include "store/lists.h"

namespace qorm::inference {
namespace {

void append_with_negation(Session& s, const std::string& k, double cf) {
  append(s, k, cf);
  append(s, store::negacja(k), 0.0 - cf);
}

// Without one of the constraint bases: the condition and its negation, unless the negation
// already stands at the opposite value, which fails after the condition has been stored.
bool append_unless_negation_known(Session& s, const std::string& k, double cf) {
  append(s, k, cf);
  const std::string nk = store::negacja(k);
  if (has_entry(s, nk, 0.0 - cf)) return false;
  append(s, nk, 0.0 - cf);
  return true;
}

void replace_remaining_members(Session& s, const facts::Strings& members, const std::string& k) {
  s.inference.lista_bez_warunku.clear();
  s.inference.lista_bez_warunku.add_front({store::usun(k, members)});
}

// The cases for a condition without a resultant, in the order they are tried.
bool record_new(Session& s, const std::string& k, double cf) {
  Constraints& exact = s.store.constraint;
  Constraints& uncertain = s.store.constraint_u;
  if (const std::optional<std::string> x = two_member_partner(exact, k))
    return ustal_cf(s, k, cf, *x);
  if (cf >= 0.0) {
    if (const std::optional<std::string> x = two_member_partner(uncertain, k)) {
      append(s, k, cf);
      append(s, *x, 0.0 - cf);
      return true;
    }
  }
  if (cf < 0.0) {
    const auto unknown = [&](const std::string& x) { return !resultant(s, x).has_value(); };
    if (const std::optional<std::string> x = two_member_partner(uncertain, k, unknown)) {
      append(s, k, cf);
      append(s, *x, 0.0 - cf);
      return true;
    }
  }
  if (cf == 1.0) {
    if (const std::optional<facts::Strings> members = first_constraint_holding(exact, k)) {
      append(s, k, 1.0);
      replace_remaining_members(s, *members, k);
      return pamietaj_warunki_pozostale(s, k, -1.0);
    }
  }
  if (cf == -1.0) {
    if (const std::optional<facts::Strings> members = first_constraint_holding(exact, k)) {
      replace_remaining_members(s, *members, k);
      return pamietaj_warunki_pozostale(s, k, 1.0);
    }
  }
  if (cf > -1.0 && cf < 1.0) {
    if (const std::optional<facts::Strings> members = first_constraint_holding(uncertain, k)) {
      append_with_negation(s, k, cf);
      return complete_uncertain_constraint(s, *members);
    }
  }
  if (some_constraint_lacks(uncertain, k) || some_constraint_lacks(exact, k)) {
    append_with_negation(s, k, cf);
    return true;
  }
  if (s.store.nazwa_og.empty() || s.store.nazwa_op.empty())
    return append_unless_negation_known(s, k, cf);
  // Constraint bases that hold no constraint taking the condition (both empty, or an empty exact
  // base beside an uncertain constraint that leaves CF 1 and -1 to no case) change nothing: the
  // answer is recorded as without them. Failing here would have the question asked forever.
  append_with_negation(s, k, cf);
  return true;
}

}  // namespace

bool pamietaj(Session& s, const std::string& k, double cf) {
  if (!resultant(s, k)) return record_new(s, k, cf);
  return cf == 1.0 && has_entry(s, k, 1.0);
}

bool ustal_cf(Session& s, const std::string& k, double cf, const std::string& x) {
  const std::string nk = store::negacja(k);
  const std::string nx = store::negacja(x);
  if (cf == 1.0) {
    append(s, k, 1.0);
    append(s, x, -1.0);
    append(s, nk, -1.0);
    append(s, nx, 1.0);
    return true;
  }
  if (cf == -1.0) {
    append(s, k, -1.0);
    append(s, x, 1.0);
    append(s, nx, -1.0);
    append(s, nk, 1.0);
    return true;
  }
  return false;
}

bool pamietaj_wniosek_wypadkowy(Session& s, const std::string& k, double cf) {
  return pamietaj_wniosek_wypadkowy(s, s.inference.wypadkowa_prbd.id(k), cf);
}

bool pamietaj_wniosek_wypadkowy(Session& s, NameId kid, double cf) {
  auto& rows = s.inference.wypadkowa_prbd;
  const NameId nkid = rows.negation(kid);
  const auto any = [](const facts::wypadkowa_prbd&) { return true; };
  if (rows.remove_first_with(kid, any)) {
    rows.add(kid, cf);
    if (!rows.remove_first_with(nkid, any)) return false;
    rows.add(nkid, 0.0 - cf);
  } else {
    rows.add(kid, cf);
    rows.add(nkid, 0.0 - cf);
  }
  przedstawienie_faktow(s);
  inference::przedstawienie_zmiennych(s);
  return true;
}

}  // namespace qorm::inference
