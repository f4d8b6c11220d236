// The askable conditions of the rule base, the test of declared facts, and the list writer.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "store/bases.h"
#include "store/rule_names.h"
#include "store/session.h"

namespace qorm::store {

// The conditions of the rules that no rule concludes, "No condition" left out, in the order of
// their last occurrence (not sorted). Stores every rule condition, its "n" removed, without
// repeats as `lista_warunkow` and every conclusion without repeats as `lista_wnioskow_regul`.
facts::Strings wyznacz_warunki_dopytywalne(Session& s);

// The names with a leading "n" removed; repeats stay.
facts::Strings usun_negacje(const facts::Strings& names);

// Succeeds when every declared fact, its "n" removed, is an askable condition. Otherwise it
// names the faulty facts in the message window and a note, unloads the rule base (declared
// facts, rules and both names) and fails.
bool testowanie_dopytywalnosci_faktow(Session& s);

// The askable test of declared facts, for facts that come one by one (the import of external
// data): built once from the rules loaded, which must stay as they are while it is in use.
class DeclaredFactTest {
 public:
  explicit DeclaredFactTest(Session& s);
  // True when the rules name `name` as a condition (with or without its "n") or a conclusion.
  bool named_by_rules(std::string_view name) const;
  // True when the rules name `name`, its "n" removed, but not as an askable condition (a rule's
  // conclusion, "No condition"), or when it is "No condition": a declared fact that
  // testowanie_dopytywalnosci_faktow refuses. A name the rules do not use is not told here.
  bool not_askable(std::string_view name) const;

 private:
  std::shared_ptr<const RuleNames> index_;
  std::vector<bool> askable_;
};

// Writes each name on a line of its own after three blanks, through the report text.
void pisz_liste(Session& s, const facts::Strings& names);

}  // namespace qorm::store
