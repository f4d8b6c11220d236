// External inconsistency: the findings of the search, and what the verdict says and changes.
#include "verification/external_inconsistency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "verification/cycle_shapes.h"
#include "verification/listed_findings.h"
#include "verification/reference_walk.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

// The findings as "root/rule/chain" separated by " ; ", then the verdict.
std::string findings_of(const std::vector<TestRule>& rules) {
  RuleBaseSession t(rules);
  WorkBudget budget;
  if (!badaj_sprzecznosc_1z(t.s, budget)) return "stopped";
  std::string out;
  t.s.verification.reguly_sprzeczne.walk([&](const facts::reguly_sprzeczne& f) {
    std::string chain;
    for (int n : f.chain) chain += (chain.empty() ? "" : ",") + std::to_string(n);
    out += std::to_string(f.root) + "/" + std::to_string(f.rule) + "/" + chain + " ; ";
  });
  return out + t.s.verification.sprzecznosc_1z.first()->value;
}

struct Case {
  const char* what;
  std::vector<TestRule> rules;
  std::string expected;
};

TEST(ExternalInconsistency, Findings) {
  const Case cases[] = {
      {"the worked example: plain, negated and indirect descents",
       {{1, "a", {"b"}}, {2, "b", {"c", "na"}}, {3, "c", {"a"}}, {4, "d", {"e", "nd"}}},
       "1/3/3,2,1 ; 1/2/2,1 ; 2/1/1,3,2 ; 2/1/1,2 ; 3/2/2,1,3 ; 4/4/4 ; YES"},
      {"a rule holding its own conclusion", {{7, "a", {"x", "a"}}}, "7/7/7 ; YES"},
      {"a rule holding the negation of its conclusion", {{7, "a", {"na"}}}, "7/7/7 ; YES"},
      {"a rule whose conditions are all its own conclusion",
       {{7, "a", {"a", "a"}}},
       "7/7/7 ; 7/7/7 ; YES"},
      {"two rules concluding each other's condition",
       {{1, "a", {"b"}}, {2, "b", {"a"}}},
       "1/2/2,1 ; 2/1/1,2 ; YES"},
      {"every rule of a cycle of three",
       {{1, "a", {"b"}}, {2, "b", {"c"}}, {3, "c", {"a"}}},
       "1/3/3,2,1 ; 2/1/1,3,2 ; 3/2/2,1,3 ; YES"},
      {"one finding met along two chains is stored twice",
       {{1, "a", {"b", "c"}}, {2, "b", {"d"}}, {3, "c", {"d"}}, {4, "d", {"a"}}},
       "1/4/4,2,1 ; 1/4/4,3,1 ; 2/1/1,4,2 ; 3/1/1,4,3 ; 4/2/2,1,4 ; 4/3/3,1,4 ; YES"},
      {"a chain through a condition no rule concludes holds nothing",
       {{1, "a", {"b"}}, {2, "b", {"x"}}},
       "NO"},
      {"a name beginning with n leads to the rules of its rest, never to its own",
       {{1, "nice", {"a"}}, {2, "a", {"nice"}}, {3, "ice", {"na"}}},
       "1/2/2,1 ; 2/3/3,2 ; 3/2/2,3 ; YES"},
      {"a ring entered negated halfway finds each root's negation",
       {{1, "a", {"b", "x"}}, {2, "b", {"x", "nc"}}, {3, "c", {"a"}}},
       "1/3/3,2,1 ; 2/1/1,3,2 ; 3/2/2,1,3 ; YES"},
      {"a name of the ring with two rules doubles every root's chains",
       {{1, "a", {"b"}}, {2, "b", {"c"}}, {3, "b", {"c", "y"}}, {4, "c", {"a"}}},
       "1/4/4,2,1 ; 1/4/4,3,1 ; 2/1/1,4,2 ; 3/1/1,4,3 ; 4/2/2,1,4 ; 4/3/3,1,4 ; YES"},
      {"two rings through one name: a root off it stops where the other ring meets it again",
       {{1, "a", {"b"}}, {2, "a", {"c"}}, {3, "b", {"a"}}, {4, "c", {"a"}}},
       "1/3/3,1 ; 2/4/4,2 ; 3/1/1,3 ; 4/2/2,4 ; YES"},
      {"a rule of the ring that bears the root's number is a self finding",
       {{1, "a", {"b"}}, {2, "b", {"c"}}, {1, "c", {"a"}}},
       "1/1/1,2,1 ; 2/1/1,1,2 ; 1/2/2,1,1 ; YES"},
  };
  for (const Case& c : cases) EXPECT_EQ(findings_of(c.rules), c.expected) << c.what;
}

// The search keeps what the plain walk meets as its report lists it, the first kListedFindings
// of each kind in the order met, and counts them as far as kCountedFindings.
void expect_the_plain_walks_findings(const std::vector<TestRule>& rules, const std::string& what) {
  const std::vector<facts::reguly_sprzeczne> all = reference_findings(rules, kCountedFindings);
  std::vector<std::string> expected;
  std::size_t kept[3] = {};
  for (const facts::reguly_sprzeczne& f : all) {
    const std::size_t kind = f.root == f.rule ? 0 : f.chain.size() == 2 ? 1 : 2;
    if (kept[kind]++ < kListedFindings) expected.push_back(finding_text(f));
  }
  RuleBaseSession t(rules);
  WorkBudget budget;
  ASSERT_TRUE(badaj_sprzecznosc_1z(t.s, budget)) << what;
  std::vector<std::string> found;
  t.s.verification.reguly_sprzeczne.walk(
      [&](const facts::reguly_sprzeczne& f) { found.push_back(finding_text(f)); });
  ASSERT_EQ(found, expected) << what;
  EXPECT_EQ(t.s.verification.sprzecznosc_1z.first()->value, all.empty() ? "NO" : "YES") << what;
  const facts::counted_findings* count = t.s.verification.counted_findings.first();
  if (all.size() <= kListedFindings) {
    EXPECT_EQ(count, nullptr) << what;
  } else {
    ASSERT_NE(count, nullptr) << what;
    EXPECT_EQ(count->found, all.size()) << what;
    EXPECT_EQ(count->more, all.size() == kCountedFindings) << what;
  }
}

// A ring of 1 to 12 names c0 .. each concluded from the next one, at any place among up to two
// askables, now and then negated once or twice; then up to five rules more: a second rule for a
// name of the ring, from a name of it and an askable or from askables alone, a rule for a name of
// it negated once or twice, a rule of two of its names, a chain leading into it, or a second ring
// through one of its names. Rule numbers now and then repeat, and the rules stand in any order.
std::vector<TestRule> random_rules_round_a_ring(std::mt19937& random) {
  const int ring = 1 + static_cast<int>(random() % 12);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto name = [&](int k) { return "c" + std::to_string(k % ring); };
  const auto some_form = [&](const std::string& n) {
    const int form = pick(8);
    return form == 0 ? "n" + n : form == 1 ? "nn" + n : n;
  };
  std::vector<TestRule> rules;
  int no = 0;
  const auto number = [&] {
    ++no;
    return no > 1 && pick(6) == 0 ? 1 + pick(no - 1) : no;
  };
  for (int k = 0; k < ring; ++k) {
    facts::Strings conditions;
    for (int a = pick(3); a > 0; --a) conditions.push_back("x" + std::to_string(pick(4)));
    conditions.insert(conditions.begin() + pick(static_cast<int>(conditions.size()) + 1),
                      some_form(name(k + 1)));
    rules.push_back({number(), name(k), conditions});
  }
  for (int extra = pick(6); extra > 0; --extra) {
    const int k = pick(ring);
    switch (pick(6)) {
      case 0:
        rules.push_back({number(), name(k), {some_form(name(pick(ring))), "y"}});
        break;
      case 1:
        rules.push_back(
            {number(), (pick(2) == 0 ? "n" : "nn") + name(k), {some_form(name(pick(ring)))}});
        break;
      case 2:
        rules.push_back({number(), name(k), {some_form(name(pick(ring))), some_form(name(k + 1))}});
        break;
      case 3:
        rules.push_back({number(), "h", {name(k), "x0"}});
        rules.push_back({number(), "g", {"h"}});
        break;
      case 4:
        rules.push_back({number(), name(k), {"z", some_form("w")}});
        break;
      default:
        rules.push_back({number(), name(k), {"d0"}});
        for (int d = 0, length = 1 + pick(5); d < length; ++d)
          rules.push_back({number(),
                           "d" + std::to_string(d),
                           {d + 1 < length ? "d" + std::to_string(d + 1) : name(k), "x1"}});
    }
  }
  std::shuffle(rules.begin(), rules.end(), random);
  return rules;
}

TEST(ExternalInconsistency, AgreesWithThePlainWalkRoundCycles) {
  for (const NamedCycleShape& shape : kCycleShapes)
    for (int rules : {3, 4, 9, 40})
      for (bool closed : {true, false})
        expect_the_plain_walks_findings(
            cycle_shape_rules(shape.shape, rules, closed),
            std::string(shape.name) + " of " + std::to_string(rules) + (closed ? "" : " open"));
  std::mt19937 random(43);
  for (int round = 0; round < 5'000; ++round) {
    expect_the_plain_walks_findings(random_rules_round_a_ring(random),
                                    "round " + std::to_string(round));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// More than a report lists of each kind, and more than the search counts: one rule of a thousand
// and a half conditions equal to its conclusion, two rules leading to each other twelve hundred
// times, and a ring of ten names with three rules each, between which runs of two forced names
// lead on, and whose every chain round it is a finding.
TEST(ExternalInconsistency, KeepsAndCountsAsThePlainWalkPastItsLimits) {
  std::vector<TestRule> rules{
      {1, "a", facts::Strings(1'500, "a")}, {2, "b", facts::Strings(1'200, "c")}, {3, "c", {"b"}}};
  const auto add = [&](const std::string& conclusion, const facts::Strings& conditions) {
    rules.push_back({static_cast<int>(rules.size()) + 1, conclusion, conditions});
  };
  for (int k = 0; k < 10; ++k) {
    const std::string n = std::to_string(k);
    for (const char* x : {"x0", "x1", "x2"}) add("h" + n, {x, "f" + n});
    add("f" + n, {"g" + n});
    add("g" + n, {"h" + std::to_string((k + 1) % 10), "x3"});
  }
  expect_the_plain_walks_findings(rules, "past the limits");

  // The last finding counted stands halfway along a stretch of a ring whose next place holds one
  // more: the negated target na is met as nna, whose rule leads on to a and the target a again.
  std::vector<TestRule> halfway{{1, "s", facts::Strings(kCountedFindings - 1, "s")},
                                {2, "a", {"b1"}},
                                {3, "b1", {"nb2"}},
                                {4, "b2", {"nna"}},
                                {5, "na", {"a"}}};
  expect_the_plain_walks_findings(halfway, "the count reached halfway along a stretch");
}

// The counted work of the search on each shape of cycle: what its roots cost, a few units each,
// what listing its findings costs (their chains), and a few units for each finding it counts,
// never what going round the cycle from every root would cost, nor what passing every name with
// a second rule would cost each root. The ladder's chains fork at every join, and most of the
// forks come back into the chain without a finding, so that it costs what its chains cost: its
// time is in the benchmark.
TEST(ExternalInconsistency, ACycleCostsWhatItsFindingsCost) {
  constexpr int kRules = 3'000;
  constexpr std::uint64_t kUnitsPerRule = 20;
  constexpr std::uint64_t kUnitsPerFinding = 10;
  for (const NamedCycleShape& shape : kCycleShapes) {
    if (shape.shape == CycleShape::kLadder) continue;
    const std::vector<TestRule> rules = cycle_shape_rules(shape.shape, kRules, true);
    std::uint64_t listed = 0;
    std::uint64_t counted = 0;
    {
      RuleBaseSession t(rules);
      WorkBudget budget;
      ASSERT_TRUE(badaj_sprzecznosc_1z(t.s, budget)) << shape.name;
      t.s.verification.reguly_sprzeczne.walk([&](const facts::reguly_sprzeczne& f) {
        listed += f.chain.size();
        ++counted;
      });
      if (const facts::counted_findings* count = t.s.verification.counted_findings.first())
        counted = count->found;
      EXPECT_EQ(t.s.verification.sprzecznosc_1z.first()->value, "YES") << shape.name;
    }
    RuleBaseSession t(rules);
    WorkBudget budget(listed + kUnitsPerRule * kRules + kUnitsPerFinding * counted);
    EXPECT_TRUE(badaj_sprzecznosc_1z(t.s, budget)) << shape.name;
  }
}

TEST(ExternalInconsistency, TenThousandRulesInOneChainGiveAVerdict) {
  std::vector<TestRule> rules;
  for (int i = 0; i < 10'000; ++i)
    rules.push_back({i + 1, "c" + std::to_string(i), {"c" + std::to_string(i + 1)}});
  EXPECT_EQ(findings_of(rules), "NO");
}

TEST(ExternalInconsistency, SpentBudgetLeavesNoVerdict) {
  RuleBaseSession t({{1, "a", {"b"}}, {2, "b", {"a"}}});
  WorkBudget budget(2);
  EXPECT_FALSE(badaj_sprzecznosc_1z(t.s, budget));
  EXPECT_TRUE(t.s.verification.sprzecznosc_1z.empty());
}

}  // namespace
}  // namespace qorm::verification
