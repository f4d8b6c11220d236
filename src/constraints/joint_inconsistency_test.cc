// Joint inconsistency: the findings and flattenings the search stores, and the verdict.
#include "constraints/joint_inconsistency.h"

#include <gtest/gtest.h>

#include "constraints/joint_test_base.h"

namespace qorm::constraints {
namespace {

// The findings "rule/constraint", then the kept flattenings "rule/constraint F U", then whether
// the search found nothing.
std::string search(const std::vector<TestRule>& rules,
                   const std::vector<facts::constraint>& constraints, const Twin& twin = kExact) {
  JointSession t(rules, constraints);
  verification::WorkBudget budget;
  bool stopped = false;
  const bool none = search_joint_inconsistencies(t.s, twin, budget, stopped);
  EXPECT_FALSE(stopped);
  std::string out;
  (t.s.constraints.*twin.findings).walk([&](const facts::sprzecznosc_2& f) {
    out += std::to_string(f.rule_no) + "/" + std::to_string(f.constraint_no) + " ";
  });
  out += "; ";
  (t.s.constraints.*twin.flattened).walk([&](const facts::inconsistent_flattening& r) {
    out += std::to_string(r.rule_no) + "/" + std::to_string(r.constraint_no) + " " +
           list(r.conditions) + " " + list(r.used) + " ; ";
  });
  return out + (none ? "none" : "found");
}

struct Case {
  const char* what;
  std::vector<TestRule> rules;
  std::vector<facts::constraint> constraints;
  std::string expected;
};

TEST(JointInconsistency, Search) {
  const Case cases[] = {
      {"no constraint", {{1, "k", {"a", "b"}}}, {}, "; none"},
      {"no rule", {}, {{1, {"a", "b"}}}, "; none"},
      {"one pair of a constraint, in either order",
       {{1, "k", {"a", "b", "c"}}},
       {{7, {"c", "a"}}},
       "1/7 ; 1/7 [c,b,a] [] ; found"},
      {"a member listed twice counts twice",
       {{1, "k", {"a", "b", "c"}}},
       {{7, {"a", "a", "c"}}},
       "1/7 1/7 ; 1/7 [c,b,a] [] ; found"},
      {"three members: three pairs",
       {{1, "k", {"a", "b", "c"}}},
       {{4, {"a", "b", "c"}}},
       "1/4 1/4 1/4 ; 1/4 [c,b,a] [] ; found"},
      {"two constraints holding the pair, in constraint order",
       {{1, "k", {"a", "b"}}},
       {{3, {"b", "a"}}, {2, {"a", "b", "x"}}},
       "1/3 1/2 ; 1/3 [b,a] [] ; 1/2 [b,a] [] ; found"},
      {"a pair split over two constraints, a single member, a negation",
       {{1, "k", {"a", "b", "nc"}}},
       {{1, {"a", "c"}}, {2, {"b", "z"}}, {3, {"nc"}}},
       "; none"},
      {"an indirect pair, through another rule",
       {{1, "k", {"a", "m"}}, {2, "m", {"b"}}},
       {{5, {"a", "b"}}},
       "1/5 ; 1/5 [b,a] [2] ; found"},
      {"the k-th flattening stores each hit k times",
       {{1, "k", {"m"}}, {2, "m", {"a"}}, {3, "m", {"a", "b"}}, {4, "m", {"b", "a", "c"}}},
       {{6, {"a", "b"}}},
       "1/6 1/6 1/6 1/6 1/6 3/6 4/6 ; 1/6 [a,b] [3] ; 1/6 [b,a,c] [4] ; 3/6 [b,a] [] ; "
       "4/6 [c,a,b] [] ; found"},
  };
  for (const Case& c : cases) EXPECT_EQ(search(c.rules, c.constraints), c.expected) << c.what;
}

// A rule whose flattenings meet two constraints keeps each flattening with the constraint it
// meets, so the report shows it under that constraint only.
TEST(JointInconsistency, FlatteningKeptWithItsConstraint) {
  EXPECT_EQ(search({{1, "k", {"m"}}, {2, "m", {"a", "b"}}, {3, "m", {"c", "d"}}},
                   {{1, {"a", "b"}}, {2, {"c", "d"}}}, kUncertain),
            "1/1 1/2 1/2 2/1 3/2 ; 1/1 [a,b] [2] ; 1/2 [c,d] [3] ; 2/1 [b,a] [] ; "
            "3/2 [d,c] [] ; found");
}

// The report shows each of those flattenings under the constraint it meets, and only there.
TEST(JointInconsistency, ReportShowsAFlatteningUnderItsConstraint) {
  JointSession t({{1, "k", {"m"}}, {2, "m", {"a", "b"}}, {3, "m", {"c", "d"}}},
                 {{1, {"a", "b"}}, {2, {"c", "d"}}}, "no");
  EXPECT_TRUE(pisz_sprzecznosc_2(t.s));
  const std::string& report = t.report();
  const auto block = [](const char* flat, const char* used, const char* constraint) {
    return std::string("   rule_flattened(1, k, [") + flat + "])\n" +
           " Flattening has been done using rules: " + used + "\n" +
           " Rule 1 is indirectly IAU/E2-inconsistent with constraint" + constraint + ":\n";
  };
  EXPECT_NE(report.find(block("a,b", "2", "1")), std::string::npos) << report;
  EXPECT_NE(report.find(block("c,d", "3", "2")), std::string::npos) << report;
  EXPECT_EQ(report.find(block("a,b", "2", "2")), std::string::npos) << report;
  EXPECT_EQ(report.find(block("c,d", "3", "1")), std::string::npos) << report;
  EXPECT_TRUE(t.s.constraints.sprzecznosc_2.empty());
}

// A rule base whose flattening cannot end (the external test was declined): the search names the
// rule and ends.
TEST(JointInconsistency, EndsOnARuleBaseThatLoops) {
  JointSession t({{1, "k", {"a", "m"}}, {2, "m", {"k"}}, {3, "j", {"a", "b"}}}, {{1, {"a", "b"}}});
  verification::WorkBudget budget;
  bool stopped = false;
  EXPECT_FALSE(search_joint_inconsistencies(t.s, kExact, budget, stopped));
  EXPECT_FALSE(stopped);
  EXPECT_NE(t.transcript().find("cannot be flattened to the end"), std::string::npos);
  EXPECT_EQ(t.s.constraints.sprzecznosc_2.size(), 1U);
}

TEST(JointInconsistency, VerdictOnAFinding) {
  JointSession t({{1, "k", {"a", "b"}}}, {{1, {"a", "b"}}});
  EXPECT_FALSE(informuj_sprzecznosc_2(t.s));
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find(" are IAU/E2-inconsistent."), std::string::npos);
  EXPECT_NE(seen.find("menu| enable 10103"), std::string::npos);
  EXPECT_NE(seen.find("menu| grey 10152"), std::string::npos);
}

TEST(JointInconsistency, NoVerdictOnAnExternallyInconsistentRuleBase) {
  JointSession t({{1, "k", {"a", "b"}}}, {{1, {"a", "b"}}});
  t.s.verification.sprzecznosc_1z.add({"YES"});
  EXPECT_TRUE(informuj_sprzecznosc_2p(t.s));
  EXPECT_EQ(t.transcript(), "");
  EXPECT_TRUE(t.s.constraints.sprzecznosc_2p.empty());
}

// Forty-nine flattenings of one rule, each holding one pair: the k-th stores its hit k times, far
// more than a report can list. The verdict is given at once, and the report lists the first
// thousand findings and says that it stops there.
TEST(JointInconsistency, ALongListIsCutAndTheReportSaysSo) {
  std::vector<TestRule> rules{{1, "k", {"x", "y"}}};
  facts::constraint pairs{.no = 1, .conditions = {}};
  for (const char* name : {"x", "y"})
    for (int i = 0; i < 7; ++i) {
      const std::string member = name + std::string("_") + std::to_string(i);
      rules.push_back({static_cast<int>(rules.size()) + 1, name, {member}});
      pairs.conditions.push_back(member);
    }
  JointSession t(rules, {pairs}, "no");
  EXPECT_FALSE(informuj_sprzecznosc_2(t.s));
  EXPECT_EQ(t.s.constraints.sprzecznosc_2.size(), 1'000U);
  EXPECT_TRUE(t.s.constraints.sprzecznosc_2_cut);
  t.transcript();
  EXPECT_TRUE(pisz_sprzecznosc_2(t.s));
  EXPECT_NE(t.report().find(" Only the first 1000 findings are listed: the search stopped there, "
                            "and there may be more.\n"),
            std::string::npos);
}

}  // namespace
}  // namespace qorm::constraints
