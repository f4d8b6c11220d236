// Rules with CF 1 and a single condition, and rules whose CF is not a number.
#include "validation/single_conditions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "store/real_reading.h"
#include "store/rule_names.h"
#include "validation/advice_question.h"
#include "validation/unload.h"

namespace qorm::validation {
namespace {

// Shows the recorded rules one by one; false when the user declines to see the next one.
bool show_single_condition_rules(Session& s, const std::string& f) {
  // The header is written once, before the first rule, even when the user stops the listing at
  // that rule's box.
  s.port.pane_write("The Rule Base " + f + " contains:\n");
  for (const facts::pojedynczy_warunek& r : s.validation.pojedynczy_warunek.rows()) {
    const std::string n = std::to_string(r.no);
    s.port.pane_write("Rule " + n + " with conclusion '" + r.conclusion + "'\n" +
                      "with CF=1 and with single condition '" + r.condition + "'.\n");
    // Each recorded rule is written to the pane and then asked about in a box. A No ends the
    // listing at once, so the caller skips the closing advice.
    if (!answered_yes(s, "Rule with single condition",
                      "The Augmented Uncertain Rule Base\n   " + f + "\ncontains rule " + n +
                          " with conclusion\n    " + r.conclusion +
                          ",\nwith CF=1 and with single "
                          "condition\n   " +
                          r.condition +
                          "\n\nDo you wish to see the next rule with CF=1 \nand single condition?"))
      return false;
  }
  // Reached only when every recorded rule was seen with a yes. The caller then writes the closing
  // advice.
  return true;
}

// Records the rules with CF 1 and one condition, from the rules as numbered: only a rule whose
// CF is 1 has its names copied.
void record_single_condition_rules(Session& s) {
  // The shared pointer keeps the index alive while the reference below reads it. The rule numbers
  // come from this index, the same one the rule-number test reads.
  const std::shared_ptr<const store::RuleNames> index = store::rule_names(s);
  const store::RuleNames& x = *index;
  for (std::size_t r = 0; r < x.rules(); ++r) {
    // Only a CF that reads as one counts. In the tests "1", "1.0" and " 1.00" pass, while "0.99",
    // "X" and "NAN" do not.
    if (x.cf[r] != store::CfReading::kOne) continue;
    facts::Strings conditions;
    // Conditions are held as indices into the name table and are turned back into strings for the
    // test below.
    for (const std::uint32_t c : x.conditions_of(r)) conditions.emplace_back(x.name(c));
    // The result is ignored because the call records the rule itself when it has exactly one
    // condition. A rule with no condition is left out.
    testuj_liczbe_warunkow(s, x.rule_no[r], std::string(x.name(x.conclusion[r])), conditions);
  }
}

}  // namespace

bool testuj_liczbe_warunkow(Session& s, int number, const std::string& conclusion,
                            const facts::Strings& conditions) {
  // Two or more conditions make the test succeed, and nothing is recorded.
  if (conditions.size() >= 2) return true;
  // For example, conditions {"a"} on rule 2 with conclusion "k" add the row {2, "k", "a"}, while
  // {} adds nothing and still fails.
  if (conditions.size() == 1)
    s.validation.pojedynczy_warunek.add({number, conclusion, conditions[0]});
  return false;
}

void wykrywanie_warunkow_pojedynczych(Session& s) {
  record_single_condition_rules(s);
  // The name of the loaded rule base, which every message quotes. Without a name, no advice is
  // given.
  const facts::Str* name = s.store.nazwa_re.first();
  // Rows recorded above stay even when no base name exists, until kasowanie_pojedynczy_warunek
  // clears them.
  if (s.validation.pojedynczy_warunek.empty() || name == nullptr) return;
  const std::string f = name->value;
  // The trailing blank line shows up as an empty pane line in the transcripts.
  s.port.pane_write("The Rule Base " + f + "\n" +
                    "contains at least one rule with  CF=1 and a single condition.\n" +
                    "For uncertain rule bases such a rule may often be a tautology\n" +
                    "that simply exchanges one name (for the single condition)\n" +
                    "by another name (for the conclusion), while contributing\n" +
                    "nothing of logical substance and making the rule base less\n" +
                    "transparent and readable.\n\n");
  // A No here ends the check with the rules still recorded and none of them listed.
  if (!answered_yes(s, "Choose:",
                    "The Augmented Uncertain Rule Base\n   " + f +
                        "\ncontains at least one rule with CF=1" + "\n and a single condition." +
                        "\n\nFor uncertain rule bases such a rule may often be a " +
                        " \ntautology, that simply exchanges one name (for the " +
                        "\nsingle condition) by another name (for the conclusion)," +
                        "\nwhile contributing nothing of logical substance and " +
                        "\nmaking the rule base less transparent and readable." +
                        "\n\nDo you wish to see rules with single conditions?"))
    return;
  // The closing advice follows only when the user saw every recorded rule.
  if (!show_single_condition_rules(s, f)) return;
  s.port.pane_write(std::string("If you wish to delete or correct a tautological rule,\n") +
                    "enter 'Rule Base', choose option\n" +
                    "'Rule Base Editing' and load the faulty rule base.\n\n" +
                    "If not, proceed with loading the remaining bases.\n");
  // The same advice is repeated in a note box after the pane text.
  s.port.note("Advice",
              "If you wish to delete or correct a tautological rule, enter 'Uncertain Rule Base', "
              "choose option,\n'Rule Base Editing' and load the faulty rule base.\n If not, "
              "proceed with loading the remaining bases.");
}

bool poprawne_cf_reguly(Session& s, int number, const std::string& cf) {
  // Any text that reads as a real passes, whatever its value. For example, "7" and "-inf" pass,
  // while "0,5" and "high" do not.
  if (store::read_real(cf)) return true;
  const std::string n = std::to_string(number);
  s.port.pane_write(
      "Regu\xB3"
      "a " +
      n + " ma niepoprawn\xB9 warto\x9C\xE6 CF.");
  // Unloading takes the rules and both rule-base names. In the tests, facts and disjunctive rules
  // are kept.
  unload_rules(s);
  s.port.note("Rule base error",
              "Rule " + n + "has an incorrect  CF value." + "\nChaining is blocked.");
  // The fault shows only through the messages and the emptied tables, not through the result.
  return true;
}

void wykrywanie_niewlasciwego_cf_reguly(Session& s) {
  // Each result is ignored. The unload at the first bad CF empties the rule table, and only that
  // first rule is reported.
  s.store.rule.walk([&](const facts::rule& r) { poprawne_cf_reguly(s, r.no, r.cf); });
}

// Recording only adds rows, so they build up across detection calls until this clears them.
void kasowanie_pojedynczy_warunek(Session& s) { s.validation.pojedynczy_warunek.clear(); }

}  // namespace qorm::validation
