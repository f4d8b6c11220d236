// The CF tests of rules and declared facts.
#include "validation/cf_checks.h"

#include <cstddef>
#include <memory>

#include "store/rule_names.h"
#include "validation/report_lines.h"
#include "validation/unload.h"

namespace qorm::validation {

namespace {

// Reports rule `number` in three places: the message window and report text through
// write_report_lines_open_end, then a note. After that it unloads the rules and facts. The note
// repeats the report lines but joins them with line breaks.
void report_faulty_rule_cf(Session& s, int number) {
  const std::string n = std::to_string(number);
  // Each line reaches the message window as a line of its own. The report text gets the same lines
  // joined with no separator, as the tests show.
  write_report_lines_open_end(
      s, {"Rule " + n + " has faulty CF.",
          "Rule CF should be an instantiated uncertain string variable (its include is a real "
          "from the range [-1,1]).",
          "Enter 'Uncertain Rule Base',", "choose option 'Rule Base editing', ",
          "load faulty rule base and remove error."});
  s.port.note("Rule with faulty CF!",
              "Faulty CF for rule " + n + "." +
                  "\nCF should be an instantiated uncertain string variable  " +
                  " \n(its include should be a real from the range [-1,1])." +
                  "\nEnter 'Uncertain Rule Base'," + "\nchoose option 'Rule Base editing', " +
                  "\nload faulty rule base and remove error.");
  // The tests show what this clears: the rules, the declared facts and both rule-base name
  // records. Disjunctive rules survive it.
  unload_rules_and_facts(s);
}

}  // namespace

// Only the kFaulty reading fails, so every other CfReading passes. For example, "+0.5", ".5" and "
// 1.0 " pass, while "0,5", "high" and "nan" fail.
bool cf_in_range(const std::string& cf) { return store::read_cf(cf) != store::CfReading::kFaulty; }

// Returns true whether or not the CF was faulty. A caller that needs to know must look at whether
// the rules are still loaded.
bool testuj_cf(Session& s, int number, const std::string& cf) {
  if (!cf_in_range(cf)) report_faulty_rule_cf(s, number);
  return true;
}

// Declared facts are named rather than numbered in the report. A fault also unloads the rules,
// since the fact belongs to the rule base.
bool testuj_fakt(Session& s, const std::string& name, const std::string& cf) {
  if (cf_in_range(cf)) return true;
  write_report_lines_open_end(
      s, {"Fact '" + name + "' has faulty CF.",
          "Fact CF should be an instantiated uncertain string variable (its include should be a "
          "real from the range [-1,1]).",
          "Enter 'Uncertain Rule Base',", "choose option 'Rule Base editing', ",
          "load faulty rule base and remove error."});
  s.port.note("Fact with faulty CF!",
              "Fact '" + name + "' has faulty CF." +
                  "\nFact CF should be an instantiated uncertain string variable" +
                  " \n(its include should be a real from the range [-1,1])." +
                  "\nEnter 'Uncertain Rule Base'," + "\nchoose option 'Rule Base editing', " +
                  "\nload faulty rule base and remove error.");
  unload_rules_and_facts(s);
  return true;
}

// A model-base fact fails in the model base, so only that base is unloaded. The tests show its
// name record with the full path and the exclusive models left in place.
bool testuj_m_fakt(Session& s, const std::string& name, const std::string& cf) {
  if (cf_in_range(cf)) return true;
  write_report_lines_open_end(
      s, {"m_fact '" + name + "' has faulty CF.",
          "m_fact CF should be an instantiated uncertain string variable (its include should be "
          "a real from the range [-1,1]).",
          "Enter 'Uncertain Model Base',", "choose option 'Model Base editing', ",
          "load faulty model base and remove error."});
  s.port.note("Fact with faulty CF!",
              "m_fact '" + name + "' has faulty CF." +
                  "\nm_fact CF should be an instantiated uncertain string variable" +
                  " \n(its include should be a real from the range [-1,1])." +
                  "\nEnter 'Uncertain Model Base'," + "\nchoose option 'Model Base editing', " +
                  "\nload faulty model base and remove error.");
  unload_models_and_m_facts(s);
  return true;
}

void testuj_cf_regul(Session& s) {
  // The CFs as read when the rules were numbered; the report of the first faulty one unloads the
  // rules, which ends the test.
  const std::shared_ptr<const store::RuleNames> index = store::rule_names(s);
  // `x` borrows the table that `index` owns. It stays valid while `index` lives, even though the
  // report below unloads the rules.
  const store::RuleNames& x = *index;
  // `cf` and `rule_no` run side by side, and `rules()` entries long, so `r` is a position, not a
  // rule number.
  for (std::size_t r = 0; r < x.rules(); ++r)
    if (x.cf[r] == store::CfReading::kFaulty) {
      // With rules 1, 3 and 7 stored, r = 1 reports rule_no[1], which is rule 3.
      report_faulty_rule_cf(s, x.rule_no[r]);
      // The rules are gone after the report. Later faulty CFs (rule 7's "2" in the tests) are
      // never reported.
      return;
    }
}

void testuj_cf_faktow(Session& s) {
  // This runs after testuj_cf_regul. If a rule was faulty, the facts are already unloaded and
  // nothing is reported here. The tests also show only the first faulty fact being reported.
  s.store.fact.walk([&](const facts::fact& f) { testuj_fakt(s, f.name, f.cf); });
}

void testuj_cf_m_faktow(Session& s) {
  // The return value of each test is dropped. A fault shows only as the unloaded model base.
  s.store.m_fact.walk([&](const facts::m_fact& f) { testuj_m_fakt(s, f.name, f.cf); });
}

}  // namespace qorm::validation
