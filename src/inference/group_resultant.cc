// The resultant CF of a conclusion's group of rules, from the contributions in `prbd` and
// `dysjunkt`.
#include "inference/group_resultant.h"

namespace qorm::inference {
namespace {

// Visits the rows of K in a table in order, where they stand: a search that accepts none.
template <class Table, class Key, class Visit>
void each_row_of(const Table& table, const Key& k, Visit visit) {
  table.contains_with(k, [&](const auto& row) {
    visit(row);
    return false;
  });
}

// The number of K in the resultant table, by which contributions are found; kNoName when K has
// none, and so no contribution.
NameId number_of(const Session& s, const std::string& k) {
  return s.inference.wypadkowa_prbd.find(k);
}

template <class Keep>
Reals contributions(Session& s, NameId k, Keep keep) {
  Reals out;
  each_row_of(s.inference.prbd, k, [&](const facts::prbd& p) {
    if (keep(p.contribution)) out.push_back(p.contribution);
  });
  return out;
}

template <class Keep>
Reals paired_contributions(Session& s, const std::string& k, Keep keep_condition_cf) {
  Reals out;
  each_row_of(s.inference.prbd, k, [&](const facts::prbd& p) {
    each_row_of(s.inference.dysjunkt, k, [&](const facts::dysjunkt& d) {
      if (d.contribution == p.contribution && keep_condition_cf(d.condition_cf))
        out.push_back(p.contribution);
    });
  });
  return out;
}

bool any(double) { return true; }
bool above_zero(double x) { return x > 0.0; }
bool below_zero(double x) { return x < 0.0; }
bool not_above_zero(double x) { return x <= 0.0; }

}  // namespace

Reals prbd_dodatnie(Session& s, const std::string& k) { return prbd_dodatnie(s, number_of(s, k)); }

Reals prbd_ujemne(Session& s, const std::string& k) { return prbd_ujemne(s, number_of(s, k)); }

Reals prbd_dodatnie(Session& s, NameId k) { return contributions(s, k, above_zero); }

Reals prbd_ujemne(Session& s, NameId k) { return contributions(s, k, below_zero); }

double dodatnie_cf(Session& s, const std::string& k) { return dodatnie_cf(s, number_of(s, k)); }

double ujemne_cf(Session& s, const std::string& k) { return ujemne_cf(s, number_of(s, k)); }

double dodatnie_cf(Session& s, NameId k) { return sumuj(prbd_dodatnie(s, k)).value_or(0.0); }

double ujemne_cf(Session& s, NameId k) { return sumuj(prbd_ujemne(s, k)).value_or(0.0); }

bool jednakowe_znaki(Session& s, const std::string& k) {
  Reals condition_cfs;
  each_row_of(s.inference.dysjunkt, k,
              [&](const facts::dysjunkt& d) { condition_cfs.push_back(d.condition_cf); });
  return wszystkie_dodatnie(condition_cfs) || wszystkie_ujemne(condition_cfs);
}

Reals dodatnie_cf_warunkow(Session& s, const std::string& k) {
  return paired_contributions(s, k, above_zero);
}

Reals ujemne_cf_warunkow(Session& s, const std::string& k) {
  return paired_contributions(s, k, not_above_zero);
}

double complete_cumulative_resultant(Session& s, const std::string& k) {
  return complete_cumulative_resultant(s, number_of(s, k));
}

double complete_cumulative_resultant(Session& s, NameId k) {
  return cumulative_resultant(dodatnie_cf(s, k), ujemne_cf(s, k));
}

std::optional<double> complete_disjunctive_resultant(Session& s, const std::string& k) {
  const std::optional<double> best = maksimum(
      jednakowe_znaki(s, k) ? contributions(s, number_of(s, k), any) : dodatnie_cf_warunkow(s, k));
  if (!best) return std::nullopt;
  return zaokraglenie(*best);
}

std::optional<double> complete_disjunctive_resultant_of_negation(Session& s,
                                                                 const std::string& nk) {
  const std::optional<double> least = minimum(
      jednakowe_znaki(s, nk) ? contributions(s, number_of(s, nk), any) : ujemne_cf_warunkow(s, nk));
  if (!least) return std::nullopt;
  return zaokraglenie(*least);
}

}  // namespace qorm::inference
