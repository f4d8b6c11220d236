// Joint redundancy: the groups, members and examined conclusions the search stores, and the
// verdicts after a constraint base has been loaded.
#include "constraints/joint_redundancy.h"

#include <gtest/gtest.h>

#include "constraints/joint_test_base.h"

namespace qorm::constraints {
namespace {

std::string lists(const std::vector<facts::Strings>& ls) {
  std::string s;
  for (const facts::Strings& l : ls) s += list(l);
  return s;
}

// The groups "rules/constraint lists", the members "rule K F U", the examined pairs "K/rule",
// then whether the search found nothing.
std::string search(JointSession& t, const Twin& twin) {
  verification::WorkBudget budget;
  bool stopped = false;
  const bool none = search_joint_redundancies(t.s, twin, budget, stopped);
  EXPECT_FALSE(stopped);
  std::string out;
  (t.s.constraints.*twin.groups).walk([&](const facts::redundant_group& g) {
    out += list(g.rule_numbers) + "/" + std::to_string(g.constraint_no) + " " +
           lists(g.conditions) + " ; ";
  });
  (t.s.constraints.*twin.members).walk([&](const facts::redundant_group_member& m) {
    out += std::to_string(m.rule_no) + " " + m.conclusion + " " + list(m.conditions) + " " +
           list(m.used) + " ; ";
  });
  (t.s.constraints.*twin.examined).walk([&](const facts::examined_conclusion& e) {
    out += e.conclusion + "/" + std::to_string(e.rule_no) + " ; ";
  });
  return out + (none ? "none" : "found");
}

std::string search(const std::vector<TestRule>& rules,
                   const std::vector<facts::constraint>& constraints, const Twin& twin = kExact) {
  JointSession t(rules, constraints);
  return search(t, twin);
}

struct Case {
  const char* what;
  std::vector<TestRule> rules;
  std::string expected;
};

TEST(JointRedundancy, Search) {
  const std::vector<facts::constraint> ab{{1, {"a", "b"}}};
  const Case cases[] = {
      {"two rules with a common part",
       {{1, "k", {"a", "c"}}, {2, "k", {"b", "c"}}},
       "[1,2]/1 [c,a][c,b] ; 1 k [c,a] [] ; 2 k [c,b] [] ; k/1 ; found"},
      {"no common part",
       {{1, "k", {"a"}}, {2, "k", {"b"}}},
       "[1,2]/1 [a][b] ; 1 k [a] [] ; 2 k [b] [] ; k/1 ; found"},
      {"a single rule", {{1, "k", {"a", "c"}}}, "none"},
      {"no flattening holds a member", {{1, "k", {"c"}}, {2, "k", {"d"}}}, "none"},
      {"a third rule whose remainder is longer, last",
       {{1, "k", {"a", "c"}}, {2, "k", {"b", "c"}}, {3, "k", {"a", "d", "c"}}},
       "none"},
      {"the same, the longer one first: a group of three, then of the other two",
       {{1, "k", {"a", "d", "c"}}, {2, "k", {"a", "c"}}, {3, "k", {"b", "c"}}},
       "[1,2,3]/1 [c,d,a][c,a][c,b] ; [2,3]/1 [c,a][c,b] ; 1 k [c,d,a] [] ; 2 k [c,a] [] ; "
       "3 k [c,b] [] ; 2 k [c,a] [] ; 3 k [c,b] [] ; k/1 ; k/2 ; found"},
      {"a flattening holding both members is taken twice",
       {{1, "k", {"a", "b", "c"}}, {2, "k", {"a", "c"}}, {3, "k", {"b", "c"}}},
       "[1,1,2,3]/1 [c,b,a][c,b,a][c,a][c,b] ; [2,3]/1 [c,a][c,b] ; 1 k [c,b,a] [] ; "
       "1 k [c,b,a] [] ; 2 k [c,a] [] ; 3 k [c,b] [] ; 2 k [c,a] [] ; 3 k [c,b] [] ; k/1 ; "
       "k/1 ; found"},
      {"all rules of a conclusion are tested together",
       {{1, "k", {"a", "c"}}, {2, "k", {"b", "c"}}, {3, "k", {"b", "d"}}},
       "none"},
      {"a member flattened through another rule",
       {{1, "j", {"e", "y"}}, {2, "y", {"a"}}, {3, "j", {"e", "b"}}},
       "[1,3]/1 [a,e][b,e] ; 1 j [a,e] [2] ; 3 j [b,e] [] ; j/1 ; found"},
  };
  for (const Case& c : cases) EXPECT_EQ(search(c.rules, ab), c.expected) << c.what;
}

// Of the rules of a conclusion declared disjunctive the strongest decides, so the uncertain base
// leaves them out; the exact base does not.
TEST(JointRedundancy, DisjunctiveConclusionsOnlyWithTheExactBase) {
  JointSession t({{1, "k", {"a", "c"}}, {2, "k", {"b", "c"}}}, {{1, {"a", "b"}}});
  t.s.store.disjunctive_rule.add({"k"});
  EXPECT_EQ(search(t, kUncertain), "none");
  EXPECT_EQ(search(t, kExact), "[1,2]/1 [c,a][c,b] ; 1 k [c,a] [] ; 2 k [c,b] [] ; k/1 ; found");
}

TEST(JointRedundancy, EndsOnARuleBaseThatLoops) {
  JointSession t({{1, "k", {"a", "m"}}, {2, "m", {"k"}}, {3, "j", {"a"}}, {4, "j", {"b"}}},
                 {{1, {"a", "b"}}});
  EXPECT_EQ(search(t, kExact), "[3,4]/1 [a][b] ; 3 j [a] [] ; 4 j [b] [] ; j/3 ; found");
  EXPECT_NE(t.transcript().find("cannot be flattened to the end"), std::string::npos);
}

std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++n;
  return n;
}

// A rule taken into a group twice, and members shared by two groups, leave several equal member
// records; each group is still written once, every member with a record of its own.
TEST(JointRedundancy, ReportWritesEachGroupOnce) {
  JointSession t({{1, "k", {"a", "b", "c"}}, {2, "k", {"a", "c"}}, {3, "k", {"b", "c"}}},
                 {{1, {"a", "b"}}}, "no");
  EXPECT_TRUE(pisz_nadmiar_2p(t.s));
  const std::string& report = t.report();
  EXPECT_EQ(count(report, " The quoted rules and the constraint 1 o postaci"), 2U) << report;
  EXPECT_EQ(count(report, " The result of flattening rule 1 is: "), 2U) << report;
  EXPECT_EQ(count(report, " The result of flattening rule 2 is: "), 2U) << report;
  EXPECT_TRUE(t.s.constraints.reguly_nadmiarowe_n2p.empty());
  EXPECT_TRUE(t.s.constraints.regula_splaszczona_n2p.empty());
  EXPECT_TRUE(t.s.constraints.zbadany_wniosek_p.empty());
}

// The verdicts: a search while no group is stored, a finding enabling the report, and no
// verdict at all on an externally inconsistent rule base.
TEST(JointRedundancy, Verdicts) {
  const std::vector<TestRule> rules{{1, "k", {"a", "c"}}, {2, "k", {"b", "c"}}};
  {
    JointSession t(rules, {{1, {"a", "b"}}}, "yes");
    EXPECT_TRUE(testuj_nadmiar_2p(t.s));
    const std::string seen = t.transcript();
    EXPECT_NE(seen.find("ask| Choose | Augmented Uncertain Rule Base   \\n  RUtest.AUB"),
              std::string::npos);
    EXPECT_NE(seen.find(" contain redundancy of type RAU/E2."), std::string::npos);
    EXPECT_NE(seen.find("menu| enable 10104"), std::string::npos);
    EXPECT_EQ(t.s.store.tekst_raportu.first()->value, "");
  }
  {
    JointSession t(rules, {{1, {"a", "d"}}}, "yes");
    EXPECT_TRUE(testuj_nadmiar_2pp(t.s));
    const std::string seen = t.transcript();
    EXPECT_NE(seen.find(" have no joint redundancies of type RAU/U2."), std::string::npos);
    EXPECT_EQ(seen.find("menu| enable"), std::string::npos);
  }
  {
    JointSession t(rules, {{1, {"a", "b"}}}, "no");
    EXPECT_TRUE(testuj_nadmiar_2pp(t.s));
    EXPECT_TRUE(t.s.constraints.reguly_nadmiarowe_n2pp.empty());
  }
  {
    JointSession t(rules, {{1, {"a", "b"}}});
    t.s.verification.sprzecznosc_1z.add({"YES"});
    EXPECT_FALSE(informuj_nadmiar_2p(t.s));
    EXPECT_TRUE(informuj_nadmiar_2pp(t.s));
    EXPECT_EQ(t.transcript(), "");
  }
}

}  // namespace
}  // namespace qorm::constraints
