// The completion of the exclusive partners of the declared facts when a consultation starts.
#pragma once

#include <string>

#include "inference/chaining_state.h"
#include "inference/session.h"
#include "store/bases.h"
#include "store/lists.h"
#include "store/real_reading.h"

namespace qorm::inference {

// Completes the exclusive partners of the declared fact x, already recorded at v: the other
// members of its exact constraint, or the user's CFs for the members of its uncertain
// constraint that have none; outside every constraint only the negation of x. Fails for a v
// outside [-1, 1] and when a false member of a larger exact constraint finds no true one.
bool uzupelnienie_wykluczajacych(Session& s, const std::string& x, double v);

// Records the declared facts (or m_facts) of `declared` in the CF store at the start of a
// consultation, each with its negation at the opposite CF. A fact whose CF text is no number
// takes no part; a name recorded already, by an earlier fact or a completion, keeps its CF and
// so does a negation recorded already.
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

// The search for a member declared false in the exact constraint `members`: when another member
// stands at 1, the members still without a CF become false. Fails when none stands at 1.
bool szukaj_w_liscie(Session& s, const std::string& x, const facts::Strings& members);

}  // namespace qorm::inference
