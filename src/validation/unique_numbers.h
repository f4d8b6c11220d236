// The tests that every rule, model, constraint and advice entry carries a number of its own.
#pragma once

#include <optional>

#include "validation/session.h"

namespace qorm::validation {

// The kinds of base a duplicate search reports on, as `testowanie` and `rozne_numery` hold them
// (code page 1250).
inline constexpr const char* kRuleBaseKind = "baza regu\xB3";
inline constexpr const char* kModelBaseKind = "baza modeli";
inline constexpr const char* kConstraintBaseKind = "baza ogranicze\xF1";
inline constexpr const char* kUncertainConstraintBaseKind = "baza ogranicze\xF1 niepewna";
inline constexpr const char* kAdviceBaseKind = "baza rad";

// The five tests, each called by its base's load sequence. Each succeeds, writing nothing, when
// the numbers of its base are all different; otherwise it reports the first number that occurs
// again later (message window and note), appends to `rozne_numery` its kind of base, which
// refuses chaining until that kind's mark is cleared, and fails. The base stays loaded.
bool testuj_numery_regul(Session& s);
bool testuj_numery_modeli(Session& s);
bool testuj_numery_ograniczen_dokladnych(Session& s);
bool testuj_numery_ograniczen_niepewnych(Session& s);
bool testuj_numery_rad(Session& s);

// The first number, in list order, that occurs again later in `numbers`; nullopt when all differ.
std::optional<int> first_repeated(const facts::Ints& numbers);

// The duplicate search: fails when a number occurs twice, and then, when `testowanie` names a
// kind whose base name exists, writes that kind's report and removes every `testowanie` fact.
bool wszystkie_rozne(Session& s, const facts::Ints& numbers);

// The collectors of the model test: each appends the `numery_modeli` record of its table when
// the table holds a model.
void numery_modeli_elementarnych(Session& s);
void numery_modeli_rozwinietych(Session& s);
void numery_modeli_liniowych(Session& s);
void numery_modeli_wielomianowych(Session& s);

// Whether a loaded base has been found to repeat a number: some kind's mark is in `rozne_numery`.
bool numbers_repeated(const Session& s);

// The clearing operations of the tables of these tests. The rule-base load clears
// `rozne_numery`; the model-base load clears `rozne_numery` and `numery_modeli`; both before
// their file dialog.
void kasowanie_testowania_numerow(Session& s);
void kasowanie_rozne_numery(Session& s);
void kasowanie_numery_modeli(Session& s);
// Clears the mark of one kind of base (kConstraintBaseKind, ...), as a new load of that kind
// starts: the base that repeated a number is gone, and the new one is tested afresh.
void clear_repeated_numbers_of(Session& s, const char* kind);

}  // namespace qorm::validation
