// The size and askability checks of the exact and the uncertain constraint base.
#include "validation/constraint_checks.h"

#include <unordered_set>

#include "store/list_text.h"

namespace qorm::validation {
namespace {

// What tells the twin checks of the two constraint bases apart.
struct ConstraintBase {
  // Selects the constraint table in store::Tables: `constraint` for the exact base, `constraint_u`
  // for the uncertain one.
  FactTable<facts::constraint> store::Tables::*constraints;
  // Selects the name record of the base. Its first value is the file name shown in reports, and
  // its emptiness tells whether the base counts as loaded.
  FactTable<facts::Str> store::Tables::*name;
  // Writes the report of a constraint with fewer than two conditions, L its list as a term.
  void (*write_size_report)(Session& s, const std::string& f, const std::string& n,
                            const std::string& l);
  // Writes the report of condition X that is not askable.
  void (*write_askability_report)(Session& s, const std::string& f, const std::string& n,
                                  const std::string& x);
};

// The message-window report of a constraint with fewer than two conditions; the two bases
// differ in it only in the base they name and the editing option they send the user to.
void write_size_pane(Session& s, const std::string& base, const std::string& option,
                     const std::string& f, const std::string& n, const std::string& l) {
  // Everything goes out in a single pane_write. `l` stands indented on a line of its own between
  // blank lines.
  s.port.pane_write(
      "The " + base + " " + f + "\n" + "contains the constraint " + n + " with a list:\n\n" +
      "    " + l + "\n\n" + "with less than 2 askable conditions.\n\n" +
      "This contradicts the essence of constraint bases.\n\n" + "Enter '" + base + "'\n" +
      "choose the option '" + option + "',\n" +
      "load the faulty base and either remove the faulty constraint\n" +
      "or add other askable conditions, mutually exclusive with the \n" + "condition in question.");
}

// The notes, and the askability reports below, differ in wording and layout beyond the names,
// so each base keeps its own text there.
void exact_size_report(Session& s, const std::string& f, const std::string& n,
                       const std::string& l) {
  // The pane names the base "Constraint Base", while the note says "Exact Constraint Base".
  write_size_pane(s, "Constraint Base", "Constraint Base Editing", f, n, l);
  s.port.note("Attention error!",
              "The Exact Constraint Base\n   " + f + "\ncontains the constraint " + n +
                  ".\nwith less than 2 askable conditions:\n\n" + l +
                  "\n\nEnter 'Exact Constraint Base', choose the option 'Constraint Base "
                  "Editing',\nload the faulty base and either remove the faulty constraint or "
                  "\nor add other askable conditions, mutually exclusive with the \ncondition in "
                  "question.");
}

// The same pane layout as the exact base, with the uncertain base's name and editing option.
void uncertain_size_report(Session& s, const std::string& f, const std::string& n,
                           const std::string& l) {
  write_size_pane(s, "Uncertain Constraint Base", "Uncertain Constraint Base editing", f, n, l);
  s.port.note("Attention error!",
              "The Uncertain Constraint Base\n   " + f + "\ncontains the constraint " + n +
                  ".\nwith less than 2 askable conditions:\n\n" + l +
                  "\n\nEnter 'Uncertain Constraint Base', choose the option 'Uncertain "
                  "Constraint Base editing',\nload the faulty base and either remove the faulty "
                  "constraint or \nadd other askable conditions, mutually exclusive with the "
                  "\ncondition in question.");
}

// The text opens with a line break, so the report starts on a fresh line after any earlier output.
// It offers two remedies: remove the condition from the constraint base, or make it askable in the
// rule base.
void exact_askability_report(Session& s, const std::string& f, const std::string& n,
                             const std::string& x) {
  s.port.pane_write(
      std::string("\n") + "An Exact Constraint Base may contain only lists of askable \n" +
      "mutually exclusive conditions.\n\n" + "Condition '" + x + "' in constraint " + n + "\n" +
      "of the Exact Constraint Base " + f + "\n" + "is not an askable condition.\n\n" +
      "You may:\n" + "1. Enter 'Constraint Base', \n" +
      "   choose the option 'Constraint Base Editing',\n" +
      "   load the faulty constraint base and remove the non-askable condition,\n" +
      "        or: \n" + "2. Enter 'Rule Base Activities'\n" +
      "   choose the option 'Rule Base Editing'\n" +
      "   load the rule base and introduce there the non-askable condition as \n" +
      "   askable condition.");
  s.port.note("Attention error!",
              "An Exact Constraint Base may contain only \nlists of askable mutually exclusive "
              "conditions.\n\nCondition  \n   " +
                  x + "\nin constraint " + n + "\nof the Exact Constraint Base\n   " + f +
                  "\nis not an askable condition.\n\nYou may:\n1. Enter 'Exact Constraint "
                  "Base', choose the option 'Constraint Base Editing',\nload the faulty "
                  "Constraint Base and remove the non-askable condition," +
                  "\nor\n2. Enter 'Uncertain Rule Base Activities', choose the option 'Rule "
                  "Base Editing'\nload the Rule Base and introduce there the non-askable "
                  "condition as askable condition.");
}

// Mirrors exact_askability_report with the uncertain base's names. Its note spacing and option
// names differ from the exact version.
void uncertain_askability_report(Session& s, const std::string& f, const std::string& n,
                                 const std::string& x) {
  s.port.pane_write(
      std::string("\n") + "An Uncertain Constraint Base may contain only lists of askable \n" +
      "mutually exclusive conditions.\n\n" + "Condition '" + x + "' in constraint " + n + "\n" +
      "of the Uncertain Constraint Base " + f + "\n" + "is not an askable condition.\n\n" +
      "You may:\n" + "1. Enter 'Uncertain Constraint Base', \n" +
      "   choose the option 'Uncertain Constraint Base Editing',\n" +
      "   load the faulty constraint base and remove the non-askable condition,\n" +
      "        or: \n" + "2. Enter 'Rule Base'\n" + "   choose the option 'Rule Base Editing'\n" +
      "   load the rule base and introduce there the non-askable condition as \n" +
      "   askable condition.");
  s.port.note("Attention error!",
              "An Uncertain Constraint Base may contain only \nlists of askable mutually "
              "exclusive conditions.\n\nCondition  \n     " +
                  x + "\nin constraint " + n + " of the Uncertain Constraint Base " + f +
                  "\nis not an askable condition.\n\nYou may:\n1. Enter 'Uncertain Constraint "
                  "Base', choose the option 'Constraint Base Editing',\nload the faulty "
                  "Constraint Base and remove the non-askable condition," +
                  "\nor\n2. Enter 'Uncertain Rule Base', choose the option 'Rule Base "
                  "Editing'\nload the Rule Base and introduce there the non-askable condition "
                  "as askable condition.");
}

// Binds the exact base's constraint table, name record and report writers together. A check can
// then never mix one base's constraints with the other's name or texts.
constexpr ConstraintBase kExact{&store::Tables::constraint, &store::Tables::nazwa_og,
                                exact_size_report, exact_askability_report};
// The uncertain base uses `constraint_u` and `nazwa_op`. It shares no table with kExact.
constexpr ConstraintBase kUncertain{&store::Tables::constraint_u, &store::Tables::nazwa_op,
                                    uncertain_size_report, uncertain_askability_report};

// Ends the load in progress and unloads the base: its constraints and its name record.
void unload(Session& s, const ConstraintBase& base) {
  // Clearing `jestem_tu` ends the load in progress. Only this base's two tables follow, so the
  // rule and model bases stay loaded.
  s.store.jestem_tu.clear();
  (s.store.*base.constraints).clear();
  (s.store.*base.name).clear();
}

// Passes with two or more conditions. A constraint with zero or one condition, for example {"a"},
// is reported with its number as text and its list as a term, and then the base is unloaded.
bool test_size(Session& s, const ConstraintBase& base, int number,
               const facts::Strings& conditions) {
  if (conditions.size() >= 2) return true;
  // The report needs the file name. Without a name record, the method returns false before writing
  // or unloading anything.
  const facts::Str* f = (s.store.*base.name).first();
  if (f == nullptr) return false;
  base.write_size_report(s, f->value, std::to_string(number), store::list_text(conditions));
  unload(s, base);
  return true;
}

// The result of test_size is dropped. After the first report, the unload has cleared the name
// record that every later report needs.
void check_sizes(Session& s, const ConstraintBase& base) {
  (s.store.*base.constraints).walk([&](const facts::constraint& c) {
    test_size(s, base, c.no, c.conditions);
  });
}

using Askables = std::unordered_set<std::string>;

// A condition that begins with "n" always stands for the negation of the rest of its name.
bool askable(const std::string& condition, const Askables& askables) {
  // The first letter is stripped and the rest is looked up, so "nlights" passes when "lights" is
  // askable. Any condition starting with 'n' is treated this way; "noise", for instance, is looked
  // up as "oise".
  if (!condition.empty() && condition.front() == 'n') return askables.count(condition.substr(1));
  return askables.count(condition) != 0;
}

bool test_askability(Session& s, const ConstraintBase& base, int number,
                     const facts::Strings& conditions, const Askables& askables) {
  // Conditions are tested in list order, and only the first one that is not askable is reported.
  for (const std::string& x : conditions) {
    if (askable(x, askables)) continue;
    const facts::Str* f = (s.store.*base.name).first();
    // Without a name record, nothing is written or unloaded and the test fails.
    if (f == nullptr) return false;
    base.write_askability_report(s, f->value, std::to_string(number), x);
    unload(s, base);
    // The base is unloaded, so the remaining conditions are left untested, yet the test still
    // returns true.
    return true;
  }
  return true;
}

// The askable list the conditions are tested against: the joint list of askable conditions
// and arguments while a model base is loaded, else that of the rule base; nullptr when there
// is nothing to test against.
const facts::StrList* askable_list(const Session& s) {
  // With no rule base loaded there is nothing to test against, and the askability check is
  // skipped.
  if (s.store.nazwa_re.empty()) return nullptr;
  // first() gives the first stored list. Which list is used depends only on whether a model base
  // name is loaded.
  return s.store.nazwa_mo.empty() ? s.store.lista_warunkow_dopytywalnych.first()
                                  : s.store.lista_warunkow_i_argumentow_dopytywalnych.first();
}

bool check_askability(Session& s, const ConstraintBase& base) {
  // An unloaded base has no constraints worth testing, so the list is not even looked up.
  const facts::StrList* list = (s.store.*base.name).empty() ? nullptr : askable_list(s);
  if (list != nullptr) {
    // The list is turned into a set once per check, and each condition is then a single lookup.
    const Askables askables(list->items.begin(), list->items.end());
    (s.store.*base.constraints).walk([&](const facts::constraint& c) {
      // The result is dropped. A report shows only as the base's name record being cleared.
      test_askability(s, base, c.no, c.conditions, askables);
    });
  }
  // This is false both when the check unloaded the base and when the base was never loaded, even
  // though nothing was reported in the second case.
  return !(s.store.*base.name).empty();
}

// Tests against the list the caller passes in, not askable_list. It therefore works whatever rule
// or model base is loaded.
bool test_askability_against(Session& s, const ConstraintBase& base, int number,
                             const facts::Strings& conditions, const facts::Strings& askables) {
  return test_askability(s, base, number, conditions, Askables(askables.begin(), askables.end()));
}

}  // namespace

// The exact base uses `constraint` and `nazwa_og`; the `_p` variant below uses the uncertain base.
void wykrywanie_ograniczen_pojedynczych(Session& s) { check_sizes(s, kExact); }
void wykrywanie_ograniczen_pojedynczych_p(Session& s) { check_sizes(s, kUncertain); }

// Tests against the exact base only; there is no uncertain counterpart.
bool testuj_dlugosc(Session& s, int number, const facts::Strings& conditions) {
  return test_size(s, kExact, number, conditions);
}

// The return value tells the caller whether to go on with the exact base.
bool kontrola_dopytywalnosci_ograniczen(Session& s) { return check_askability(s, kExact); }
bool kontrola_dopytywalnosci_ograniczen_p(Session& s) { return check_askability(s, kUncertain); }

// Uses the exact base's name record and report texts.
bool jest_warunek_dopytywalny(Session& s, int number, const facts::Strings& conditions,
                              const facts::Strings& askables) {
  return test_askability_against(s, kExact, number, conditions, askables);
}

// The same test for the uncertain base, with its own name record and texts.
bool jest_warunek_dopytywalny_p(Session& s, int number, const facts::Strings& conditions,
                                const facts::Strings& askables) {
  return test_askability_against(s, kUncertain, number, conditions, askables);
}

}  // namespace qorm::validation
