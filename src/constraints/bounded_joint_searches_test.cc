// The joint searches that pass over rules and groups on the flattening bounds against the same
// searches walking every flattening: on hundreds of small random bases with constraints (cycles,
// negations, shared conditions, several rules for one conclusion, constraints sharing a number)
// and on the worked examples, the findings, their order, the kept flattenings and the messages
// are the same; a list cut at its length is the start of the whole list.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <tuple>

#include "constraints/joint_inconsistency.h"
#include "constraints/joint_redundancy.h"
#include "constraints/joint_test_base.h"
#include "verification/cycle_test_bases.h"

namespace qorm::constraints {
namespace {

// Units enough for every random base below whose flattenings end; the few that would take more
// are left out of the comparison.
constexpr std::uint64_t kUnits = 200'000;

struct Outcome {
  std::string seen;  // what the search stored and wrote
  bool stopped = false;
  std::size_t undecided = 0;
  std::string stored;  // what it stored alone
};

struct Base {
  std::vector<TestRule> rules;
  std::vector<facts::constraint> constraints;
};

Outcome inconsistencies(const Base& base, bool bounding, const ListLimits& limits = {}) {
  JointSession t(base.rules, base.constraints);
  t.s.verification.flattenings.bounding = bounding;
  verification::WorkBudget budget(kUnits);
  Outcome o;
  const bool none = search_joint_inconsistencies(t.s, kExact, budget, o.stopped, limits);
  o.seen = none ? "none\n" : "some\n";
  t.s.constraints.sprzecznosc_2.walk([&](const facts::sprzecznosc_2& f) {
    o.seen += std::to_string(f.rule_no) + "/" + std::to_string(f.constraint_no) + "\n";
  });
  t.s.constraints.regula_splaszczona_s2p.walk([&](const facts::inconsistent_flattening& r) {
    o.seen += std::to_string(r.rule_no) + "/" + std::to_string(r.constraint_no) + " " +
              r.conclusion + " " + list(r.conditions) + " " + list(r.used) + "\n";
  });
  return {.seen = o.seen + t.transcript(), .stopped = o.stopped, .undecided = 0, .stored = ""};
}

Outcome redundancies(const Base& base, const Twin& twin, bool bounding,
                     const JointRedundancyLimits& limits = {}) {
  JointSession t(base.rules, base.constraints);
  t.s.verification.flattenings.bounding = bounding;
  t.s.store.disjunctive_rule.add({"c1"});
  verification::WorkBudget budget(kUnits);
  Outcome o;
  const bool none = search_joint_redundancies(t.s, twin, budget, o.stopped, o.undecided, limits);
  o.seen = none ? "none\n" : "some\n";
  (t.s.constraints.*twin.groups).walk([&](const facts::redundant_group& g) {
    o.seen += list(g.rule_numbers) + " " + std::to_string(g.constraint_no) + " [";
    for (const facts::Strings& l : g.conditions) o.seen += list(l);
    o.seen += "]\n";
  });
  (t.s.constraints.*twin.members).walk([&](const facts::redundant_group_member& m) {
    o.seen += std::to_string(m.rule_no) + " " + m.conclusion + " " + list(m.conditions) + " " +
              list(m.used) + "\n";
  });
  (t.s.constraints.*twin.examined).walk([&](const facts::examined_conclusion& e) {
    o.seen += e.conclusion + "@" + std::to_string(e.rule_no) + "\n";
  });
  return {o.seen + t.transcript(), o.stopped, o.undecided, o.seen};
}

// Up to eight rules over six conclusions and five askable names, each condition possibly negated
// (now and then twice); up to five constraints, numbered 1 to 3, of up to four members drawn
// from the same names, now and then a name no rule has.
Base random_base(std::mt19937& random) {
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto name = [&] {
    const int pick = below(11);
    std::string n = pick < 6 ? "c" + std::to_string(pick) : "a" + std::to_string(pick - 6);
    const int negated = below(10);
    if (negated >= 7) n = "n" + n;
    if (negated == 9) n = "n" + n;
    return n;
  };
  Base base;
  const int count = 1 + below(8);
  for (int r = 0; r < count; ++r) {
    TestRule rule{
        .no = 1 + below(count + 1), .conclusion = "c" + std::to_string(below(6)), .conditions = {}};
    for (int c = below(5); c > 0; --c) rule.conditions.push_back(name());
    base.rules.push_back(std::move(rule));
  }
  for (int c = below(6); c > 0; --c) {
    facts::constraint& constraint =
        base.constraints.emplace_back(facts::constraint{.no = 1 + below(3), .conditions = {}});
    for (int m = below(5); m > 0; --m)
      constraint.conditions.push_back(below(12) == 0 ? std::string("z") : name());
  }
  return base;
}

// A chain closed into a cycle (verification::random_cycle_base) with up to four constraints, of
// two or three members, over its askable conditions, some negated, and the names of the chain.
Base random_cycle_base(std::mt19937& random) {
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  Base base;
  for (const verification::TestRule& r : verification::random_cycle_base(random))
    base.rules.push_back({r.no, r.conclusion, r.conditions});
  for (int c = below(5); c > 0; --c) {
    facts::constraint& constraint =
        base.constraints.emplace_back(facts::constraint{.no = 1 + below(3), .conditions = {}});
    for (int m = 2 + below(2); m > 0; --m) {
      const int pick = below(6);
      std::string name = pick < 4 ? "a" + std::to_string(pick) : "c" + std::to_string(below(4));
      constraint.conditions.push_back(below(5) == 0 ? "n" + name : name);
    }
  }
  return base;
}

TEST(BoundedJointSearches, AgreeWithTheFullWalkOnRandomBases) {
  const std::pair<const char*, Outcome (*)(const Base&, bool)> searches[] = {
      {"inconsistency", [](const Base& b, bool bounding) { return inconsistencies(b, bounding); }},
      {"exact redundancy",
       [](const Base& b, bool bounding) { return redundancies(b, kExact, bounding); }},
      {"uncertain redundancy",
       [](const Base& b, bool bounding) { return redundancies(b, kUncertain, bounding); }},
  };
  // Each kind of base with how many of them give findings at least.
  const std::tuple<const char*, Base (*)(std::mt19937&), int> kinds[] = {
      {"random base", random_base, 20}, {"cycle base", random_cycle_base, 5}};
  for (const auto& [what, search] : searches) {
    for (const auto& [kind, bases, least] : kinds) {
      std::mt19937 random(11);
      int compared = 0;
      int found = 0;
      for (int n = 0; n < 2'000; ++n) {
        const Base base = bases(random);
        const Outcome full = search(base, false);
        if (full.stopped) continue;
        const Outcome bounded = search(base, true);
        ASSERT_EQ(bounded.seen, full.seen) << what << ", " << kind << " " << n;
        EXPECT_FALSE(bounded.stopped) << what << ", " << kind << " " << n;
        ++compared;
        if (full.seen.starts_with("some")) ++found;
      }
      EXPECT_GT(compared, 1'800) << what << ", " << kind;
      // The comparison meets findings, not only their absence.
      EXPECT_GT(found, least) << what << ", " << kind;
    }
  }
}

TEST(BoundedJointSearches, AgreeWithTheFullWalkOnTheWorkedExamples) {
  const std::vector<Base> examples = {
      {{{1, "k", {"a", "b", "c"}}}, {{7, {"c", "a"}}}},
      {{{1, "k", {"a", "b", "c"}}}, {{7, {"a", "a", "c"}}}},
      {{{1, "k", {"x"}}, {2, "x", {"a"}}, {3, "x", {"b"}}, {4, "x", {"c"}}},
       {{4, {"a", "b"}}, {5, {"a", "c"}}}},
      {{{1, "K", {"a", "s"}}, {2, "K", {"b", "s"}}}, {{1, {"a", "b"}}}},
      {{{1, "K", {"a", "s"}}, {2, "K", {"b", "s"}}, {3, "K", {"c", "s"}}}, {{1, {"a", "b", "c"}}}},
      {{{1, "K", {"x"}}, {2, "x", {"a", "s"}}, {3, "x", {"b", "s"}}}, {{2, {"b", "a"}}}},
      {{{1, "K", {"a", "s"}}, {2, "K", {"s"}}}, {{1, {"a"}}}},
      {{{1, "K", {"a", "s"}}, {2, "K", {"b", "s"}}}, {{1, {}}, {1, {"a", "q"}}}},
      {{{1, "k", {"a", "a"}}}, {{1, {"a", "b"}}}},
      {{{1, "a", {"b"}}, {2, "b", {"a", "c"}}}, {{1, {"c", "d"}}}},
  };
  for (std::size_t e = 0; e < examples.size(); ++e) {
    EXPECT_EQ(inconsistencies(examples[e], true).seen, inconsistencies(examples[e], false).seen)
        << "inconsistency, example " << e;
    for (const Twin* twin : {&kExact, &kUncertain})
      EXPECT_EQ(redundancies(examples[e], *twin, true).seen,
                redundancies(examples[e], *twin, false).seen)
          << "redundancy, example " << e;
  }
}

// The lines of `text` that name a conclusion of `kept` (a member "rule K ..." or an examined
// pair "K@rule"), in order.
std::string lines_of(const std::string& text, const std::set<std::string>& kept) {
  std::string out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find('@');
    const std::size_t space = line.find(' ');
    std::string conclusion;
    if (at != std::string::npos && line.find('[') == std::string::npos)
      conclusion = line.substr(0, at);
    else if (space != std::string::npos && line.front() != '[')
      conclusion = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
    if (kept.contains(conclusion)) out += line + "\n";
  }
  return out;
}

// With a limit of a few flattenings some conclusions are left unexamined: the groups are then a
// part of the whole search's, in its order, and every conclusion examined has the members and
// examined pairs of the whole search; with none left, everything is the same.
TEST(BoundedJointSearches, ConclusionsBeyondTheLimitLeaveTheOthersAsTheyAre) {
  int undecided = 0;
  int partial_with_groups = 0;
  for (const Twin* twin : {&kExact, &kUncertain}) {
    std::mt19937 random(23);
    for (int n = 0; n < 1'500; ++n) {
      const Base base = random_base(random);
      for (const bool bounding : {true, false}) {
        const Outcome full = redundancies(base, *twin, bounding);
        if (full.stopped) continue;
        const Outcome limited = redundancies(base, *twin, bounding, {.flattenings = 3});
        EXPECT_FALSE(limited.stopped) << "base " << n;
        if (limited.undecided == 0) {
          ASSERT_EQ(limited.seen, full.seen) << "base " << n;
          continue;
        }
        ++undecided;
        std::set<std::string> examined;
        std::istringstream lines(limited.stored);
        for (std::string line; std::getline(lines, line);)
          if (const std::size_t at = line.find('@'); at != std::string::npos && line[0] != '[')
            examined.insert(line.substr(0, at));
        if (!examined.empty()) ++partial_with_groups;
        ASSERT_EQ(lines_of(limited.stored, examined), lines_of(full.stored, examined))
            << "base " << n;
        std::size_t from = 0;
        std::istringstream groups(limited.stored);
        for (std::string line; std::getline(groups, line);) {
          if (line.front() != '[') continue;
          from = full.stored.find(line + "\n", from);
          ASSERT_NE(from, std::string::npos) << "base " << n << ": " << line;
        }
      }
    }
  }
  EXPECT_GT(undecided, 200);
  EXPECT_GT(partial_with_groups, 10);  // some partial searches still find groups
}

// A conclusion of 2^19 flattenings is left unexamined without flattening it, and said so: with a
// pair of another conclusion the verdict tells that pair; without one it gives no verdict of none,
// and the report says what it could not examine and marks its list as partial.
TEST(BoundedJointSearches, AConclusionBeyondCountingIsToldAsUnexamined) {
  std::vector<TestRule> rules{{1, "k", {}}};
  for (int i = 0; i < 19; ++i) {
    const std::string c = "c" + std::to_string(i);
    rules.front().conditions.push_back(c);
    for (const char* way : {"a", "b"})
      rules.push_back({static_cast<int>(rules.size()) + 1, c, {way + std::to_string(i)}});
  }
  const std::string unexamined =
      " The test for joint redundancies could not examine 1 conclusion(s) to the end: their rules"
      " have too many flattened versions. Whether those rules are jointly redundant is unknown.";
  const std::vector<facts::constraint> pair{{1, {"p", "q"}}};
  {
    std::vector<TestRule> with_pair = rules;
    with_pair.push_back({100, "j", {"p", "s"}});
    with_pair.push_back({101, "j", {"q", "s"}});
    JointSession t(with_pair, pair, "yes\nno\n");
    EXPECT_TRUE(testuj_nadmiar_2p(t.s));
    const std::string seen = t.transcript();
    EXPECT_NE(seen.find(unexamined), std::string::npos) << seen;
    EXPECT_NE(seen.find(" contain redundancy of type RAU/E2."), std::string::npos) << seen;
    EXPECT_EQ(t.s.constraints.reguly_nadmiarowe_n2p.size(), 1U);
    EXPECT_LT(t.s.verification.flattenings.made, 100U);
    EXPECT_TRUE(pisz_nadmiar_2p(t.s));
    EXPECT_NE(t.report().find(" Partial list: The test for joint redundancies has not been"),
              std::string::npos)
        << t.report();
  }
  {
    JointSession t(rules, pair, "yes");
    EXPECT_TRUE(testuj_nadmiar_2pp(t.s));
    const std::string seen = t.transcript();
    EXPECT_NE(seen.find(unexamined), std::string::npos) << seen;
    EXPECT_EQ(seen.find("have no joint redundancies"), std::string::npos) << seen;
    EXPECT_LT(t.s.verification.flattenings.made, 100U);
  }
  {
    JointSession t(rules, pair);
    EXPECT_TRUE(pisz_nadmiar_2p(t.s));
    EXPECT_NE(t.report().find(unexamined), std::string::npos) << t.report();
    EXPECT_EQ(t.report().find("have no joint redundancies"), std::string::npos) << t.report();
  }
}

// Constraints over the alternatives of one condition, as a base declares them exclusive: no
// flattening can hold two of them, so no rule is flattened; a pair across two conditions is.
TEST(BoundedJointSearches, RulesThatCannotHoldAPairAreNotFlattened) {
  const std::vector<TestRule> rules{{1, "k", {"x", "y"}},
                                    {2, "x", {"a", "s"}},
                                    {3, "x", {"b"}},
                                    {4, "y", {"c"}},
                                    {5, "y", {"d", "s"}}};
  for (const auto& [constraint, flattened] : {std::pair<facts::Strings, bool>{{"a", "b"}, false},
                                              {{"c", "d", "e"}, false},
                                              {{"b", "d"}, true},
                                              {{"a", "b", "c"}, true}}) {
    JointSession t(rules, {{1, constraint}});
    verification::WorkBudget budget(kUnits);
    bool stopped = false;
    const bool none = search_joint_inconsistencies(t.s, kExact, budget, stopped);
    EXPECT_EQ(none, !flattened) << list(constraint);
    EXPECT_EQ(t.s.verification.flattenings.made > 0, flattened) << list(constraint);
  }
}

// The chain of the cost test of the rule-base searches, whose bottom conclusion a rule also draws
// from itself, with constraints on the askable conditions of its first rules: the joint searches
// flatten the rules whose flattenings may hold a pair or a member, and only name the others,
// within a few units a rule, besides what the first rules' flattenings take: with the cycle they
// are three, each stored with its findings at eight units a name.
TEST(BoundedJointSearches, ARuleThatNamesItsOwnConclusionCostsAboutAsMuchAsTheChain) {
  constexpr int kRules = 1'500;
  constexpr std::uint64_t kUnitsARule = 200;
  for (bool closed : {false, true}) {
    std::vector<TestRule> rules;
    for (const verification::TestRule& r : verification::chain_with_self_loop(kRules, 0, closed))
      rules.push_back({r.no, r.conclusion, r.conditions});
    const std::vector<facts::constraint> constraints{{1, {"x0", "x1"}}, {2, {"x1", "x3"}}};
    const std::size_t named = closed ? kRules - 1 : 0;
    {
      JointSession t(rules, constraints);
      verification::WorkBudget budget(kUnitsARule * kRules);
      bool stopped = false;
      EXPECT_FALSE(search_joint_inconsistencies(t.s, kExact, budget, stopped)) << closed;
      EXPECT_FALSE(stopped) << closed;
      EXPECT_EQ(verification::occurrences(t.transcript(), "cannot be flattened"), named) << closed;
    }
    for (const Twin* twin : {&kExact, &kUncertain}) {
      JointSession t(rules, constraints);
      verification::WorkBudget budget(kUnitsARule * kRules);
      bool stopped = false;
      std::size_t undecided = 0;
      EXPECT_TRUE(search_joint_redundancies(t.s, *twin, budget, stopped, undecided)) << closed;
      EXPECT_FALSE(stopped) << closed;
      EXPECT_EQ(verification::occurrences(t.transcript(), "cannot be flattened"), named) << closed;
    }
  }
}

// A rule of 200 conditions, each concluded in two ways, has 2^200 flattenings: with constraints
// over the two ways of each condition the verdict comes without flattening it, and with a pair
// its last conditions may bring together the list is cut at its length. Two thousand rules
// concluding one name end both searches as the full walk does.
TEST(BoundedJointSearches, BadInputEnds) {
  Base wide{{{1, "k", {}}}, {}};
  for (int i = 0; i < 200; ++i) {
    const std::string c = "c" + std::to_string(i);
    wide.rules.front().conditions.push_back(c);
    for (const char* way : {"a", "b"})
      wide.rules.push_back({static_cast<int>(wide.rules.size()) + 1, c, {way + std::to_string(i)}});
    wide.constraints.push_back({i + 1, {"a" + std::to_string(i), "b" + std::to_string(i)}});
  }
  {
    JointSession t(wide.rules, wide.constraints);
    verification::WorkBudget budget(kUnits);
    bool stopped = false;
    EXPECT_TRUE(search_joint_inconsistencies(t.s, kExact, budget, stopped));
    EXPECT_FALSE(stopped);
    EXPECT_LT(t.s.verification.flattenings.made, 100U);
  }
  {
    wide.constraints.push_back({201, {"b198", "b199"}});
    JointSession t(wide.rules, wide.constraints);
    verification::WorkBudget budget(kUnits);
    bool stopped = false;
    EXPECT_FALSE(search_joint_inconsistencies(t.s, kExact, budget, stopped));
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(t.s.constraints.sprzecznosc_2_cut);
  }
  Base many{{{1, "k", {"one", "s"}}}, {{1, {"a0", "a1"}}, {2, {"b0", "b1", "s"}}}};
  for (int i = 0; i < 2'000; ++i)
    many.rules.push_back(
        {i + 2, "one", {"a" + std::to_string(i % 50), "b" + std::to_string(i / 50)}});
  for (const auto& [what, search] :
       {std::pair<const char*, Outcome (*)(const Base&, bool)>{
            "inconsistency",
            [](const Base&b, bool bounding) { return inconsistencies(b, bounding); }},
        {"redundancy",
         [](const Base&b, bool bounding) { return redundancies(b, kExact, bounding); }}}) {
    const Outcome bounded = search(many, true);
    EXPECT_FALSE(bounded.stopped) << what;
    EXPECT_EQ(bounded.seen, search(many, false).seen) << what;
  }
}

// A rule whose flattenings hold pairs by the thousand: the list ends at its length, marked as
// cut, and holds the start of what the whole search finds.
TEST(BoundedJointSearches, ACutListIsTheStartOfTheWholeList) {
  Base base{{{1, "k", {"x", "y"}}}, {{1, {"a0", "a1", "a2"}}, {2, {"b0", "b1"}}}};
  for (const char* name : {"x", "y"})
    for (int i = 0; i < 3; ++i)
      base.rules.push_back({static_cast<int>(base.rules.size()) + 1,
                            name,
                            {"a" + std::to_string(i), "b" + std::to_string(i % 2)}});
  const std::string whole = inconsistencies(base, true).seen;
  JointSession t(base.rules, base.constraints);
  verification::WorkBudget budget(kUnits);
  bool stopped = false;
  EXPECT_FALSE(search_joint_inconsistencies(t.s, kExact, budget, stopped, {.findings = 5}));
  EXPECT_FALSE(stopped);
  EXPECT_TRUE(t.s.constraints.sprzecznosc_2_cut);
  EXPECT_EQ(t.s.constraints.sprzecznosc_2.size(), 5u);
  std::string start = "some\n";
  t.s.constraints.sprzecznosc_2.walk([&](const facts::sprzecznosc_2& f) {
    start += std::to_string(f.rule_no) + "/" + std::to_string(f.constraint_no) + "\n";
  });
  EXPECT_TRUE(whole.starts_with(start)) << whole << "\n--\n" << start;
  EXPECT_GT(whole.size(), start.size() + 10);
}

}  // namespace
}  // namespace qorm::constraints
