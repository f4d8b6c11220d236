// The rows of an imported table that become declared facts and known argument values.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "store/askable_conditions.h"
#include "windows/session.h"
#include "windows/tables.h"

namespace qorm::windows {

// What the rows of one import are checked against: the rules loaded, which must stay as they
// are meanwhile, and the facts declared so far, the base's and those imported before, each name
// with its first CF. Each check gives the reason a rule-base file would be refused for the row,
// or null.
class RowChecks {
 public:
  explicit RowChecks(Session& s);
  // A fact for a rule's conclusion or "No condition", for a name whose negation is declared, or
  // for a name declared with another CF.
  const char* refused_fact(const std::string& name, const std::string& cf) const;
  // An argument value for a name of the rules.
  const char* refused_argument(const std::string& name) const;
  // Records the fact (name, cf) as declared.
  void declared(const std::string& name, const std::string& cf);

 private:
  store::DeclaredFactTest rules_;
  std::unordered_map<std::string, std::string> cfs_;
};

// Hands rows 1 to `maxrow` of link `link`, in row order, to `sprczytofakt`.
void biegaj(Session& s, int link);

// Row `row` of an import table: kind, name and value in its first three cells. A "fact" whose CF
// reads as a number from -1 to 1 once its decimal commas are points becomes a declared fact of
// the rule base; an "argument_known" whose value reads as a real, a known argument value of the
// model base. Each adds its summary line. A row of either kind that cannot be used is listed in
// `skipped_rows` with the reason (a name or value in a long-text column names that column), as
// is a row that `checks` refuses or whose kind holds a NUL byte or a character beyond code page
// 1250; a row of another kind is passed over without a word. The lines quote each name and
// value as a message quotes a text of any length; the fact or argument value keeps it whole.
void sprczytofakt(Session& s, RowChecks& checks, long row,
                  const std::vector<facts::OdbcCell>& cells);

}  // namespace qorm::windows
