// The search for models with the same result whose go-ahead conditions the exact constraints do
// not plainly settle.
#pragma once

#include "analysis/model_kinds.h"
#include "analysis/session.h"

namespace qorm::analysis {

// `testuj_liste_warunkow_stosowania`: whether the go-ahead list is settled at once: two
// complementary conditions, or one exact constraint holding every condition of it. An unsettled
// list is recorded in `lista_war_stos_modeli_o_tych_samych_wynikach` while that table is empty.
bool testuj_liste_warunkow_stosowania(Session& s, const facts::Strings& list);

// The search of one kind: the go-ahead list of each result that several models of the kind
// compute, in the order of the result's first model, until one is recorded. Each distinct list
// is tested once.
void search_kind(Session& s, const KindModels& kind);

// The search of a pair of kinds: for each result of a `first` model that a `second` model also
// computes, in the order of its first `first` model, the go-ahead conditions of the `first`
// models with that result followed by those of the `second` models, until one list is recorded.
void search_kind_pair(Session& s, const KindModels& first, const KindModels& second);

}  // namespace qorm::analysis
