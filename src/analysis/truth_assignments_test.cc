// The truth-assignment test: which option's flag each set of rules under test records.
#include "analysis/truth_assignments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_test_base.h"

namespace qorm::analysis {
namespace {

// A rule under test: its number and its condition names.
struct Rule {
  int no = 0;
  facts::Strings conditions;
};

struct Case {
  const char* name = "";
  std::vector<Rule> rules{};
  std::string constraints{};   // the exact constraint base
  std::string declarations{};  // the exclusive_models lists of the model base
  bool formed = true;          // every truth assignment could be formed
  bool refuted = false;        // the flag of each option is recorded
};

// Runs the test under `option` and tells whether it succeeded and recorded the option's flag.
std::pair<bool, bool> run(const Case& c, int option) {
  // Each rule becomes both a rule under test and its own truth assignment. The assignments are
  // therefore exactly the rules' own condition lists.
  AnalysisSession t(R"(rule(1,"a",["p"],1,"1"))");
  testing::read_base_text(store::constraint_base_section(t.s.store), c.constraints);
  testing::read_base_text(store::model_base_section(t.s.store), c.declarations);
  for (const Rule& r : c.rules) {
    const ConditionIds conditions = t.s.analysis.names.ids(r.conditions);
    t.s.analysis.regula_do_testowania.add({r.no, "c" + std::to_string(r.no), conditions});
    t.s.analysis.regula_do_generowania_prawdy.add(conditions);
  }
  // This option is the only `opcja` fact, so it is the one whose criterion `testuj` applies.
  t.s.analysis.opcja.add({option});
  const bool formed = testuj(t.s, wyznacz_reguly_wszystkie(t.s));
  const FactTable<facts::Str>& flag = option == 1   ? t.s.analysis.wykluczenie_do_jednego
                                      : option == 2 ? t.s.analysis.wykluczenie_do_zadnego
                                                    : t.s.analysis.wykluczenie;
  // `testuj` adds "NO" only while the flag is empty, so it holds at most one row.
  EXPECT_LE(flag.size(), 1u) << c.name;
  return {formed, store::holds(flag, "NO")};
}

TEST(TruthAssignments, FlagsOfEachOption) {
  // Trace of the constraint case: assignment {p,q} lists q, so only p and q hold. Rule 1 holds and
  // rule 2 lacks r, which gives a count of 1 and refutes no option. Where no assignment condition
  // is listed, the count is the number of rules, 2, which refutes every option. An empty rule
  // holds under any assignment; with {q} the count reaches 2.
  const std::vector<Case> cases{
      {.name = "no rules under test", .constraints = "constraint(1,[\"x\",\"y\"])"},
      {.name = "one rule holds under its own assignment",
       .rules = {{1, {"p", "q"}}},
       .constraints = "constraint(1,[\"x\",\"y\"])"},
      {.name = "a constraint makes the other rule's condition false",
       .rules = {{1, {"p", "q"}}, {2, {"p", "r"}}},
       .constraints = "constraint(1,[\"q\",\"r\"])"},
      {.name = "no list chosen: every condition holds",
       .rules = {{1, {"p", "q"}}, {2, {"p", "r"}}},
       .constraints = "constraint(1,[\"x\",\"y\"])",
       .refuted = true},
      {.name = "a list chosen: a condition in no list fails",
       .rules = {{1, {"q", "p"}}, {2, {"q", "late"}}},
       .constraints = "constraint(1,[\"q\",\"r\"])"},
      {.name = "a rule without conditions holds under every assignment",
       .rules = {{1, {"q"}}, {2, {}}},
       .constraints = "constraint(1,[\"q\",\"r\"])",
       .refuted = true},
      {.name = "a condition and its negation are unrelated strings",
       .rules = {{1, {"p"}}, {2, {"np"}}},
       .constraints = "constraint(1,[\"x\",\"y\"])",
       .refuted = true},
      {.name = "an exclusive_models list serves as well",
       .rules = {{1, {"p"}}, {2, {"r"}}},
       .declarations = "exclusive_models([\"p\",\"r\"])"},
      {.name = "no constraint and a condition in no exclusive_models list",
       .rules = {{1, {"p"}}, {2, {"late"}}},
       .declarations = "exclusive_models([\"p\",\"r\"])",
       .formed = false},
  };
  for (const Case& c : cases)
    for (int option : {1, 2, 3}) {
      const auto [formed, flagged] = run(c, option);
      EXPECT_EQ(formed, c.formed) << c.name << ", option " << option;
      // Options 1 and 2 also refute a count of 0, which no own assignment gives.
      EXPECT_EQ(flagged, c.refuted) << c.name << ", option " << option;
    }
}

TEST(TruthAssignments, TwoFactsOfOneNumberCountTwice) {
  // Both facts share number 4 and are counted as one number with two facts. Under {p} that adds 2,
  // which option 3 refutes.
  const Case c{.name = "one rule under test twice",
               .rules = {{4, {"p"}}, {4, {"p"}}},
               .constraints = "constraint(1,[\"p\",\"r\"])"};
  EXPECT_EQ(run(c, 3), std::make_pair(true, true));
}

TEST(TruthAssignments, FlagsStayWhenALaterAssignmentCannotBeFormed) {
  // Assignment {p} is listed; rule 1 holds and the empty rule 2 holds, so the count is 2 and
  // option 1 records "NO". The empty assignment is skipped because the flag is set. {late} is in
  // no list and no constraint exists, so the test fails with the flag kept.
  const Case c{.name = "refuted, then not formed",
               .rules = {{1, {"p"}}, {2, {}}, {3, {"late"}}},
               .declarations = "exclusive_models([\"p\",\"r\"])"};
  EXPECT_EQ(run(c, 1), std::make_pair(false, true));
}

}  // namespace
}  // namespace qorm::analysis
