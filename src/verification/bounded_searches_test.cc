// The searches that pass over runs on the flattening bounds against the same searches walking
// every flattening: on hundreds of small random bases (cycles, negations, shared conditions,
// several rules for one conclusion) and on the worked examples, the findings, their order, the
// flags and the messages are the same; so are the first flattenings that the walk of first rules
// finds and those splaszcz gives first.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

#include "verification/cycle_test_bases.h"
#include "verification/first_flattenings.h"
#include "verification/flattenings.h"
#include "verification/internal_inconsistency.h"
#include "verification/joint_models_rules.h"
#include "verification/redundancy.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

std::string row(int no, const std::string& conclusion, const facts::Strings& conditions,
                const facts::Ints& used) {
  std::string text = std::to_string(no) + " " + conclusion + " [";
  for (const std::string& c : conditions) text += c + " ";
  text += "] [";
  for (int n : used) text += std::to_string(n) + " ";
  return text + "]";
}

// Units enough for every random base below whose flattenings end; the few that would take more
// are left out of the comparison.
constexpr std::uint64_t kUnits = 200'000;

struct Outcome {
  std::string seen;  // what the search stored and wrote
  bool stopped = false;
};

Outcome internal(const std::vector<TestRule>& rules, bool bounding) {
  RuleBaseSession t(rules);
  t.s.verification.flattenings.bounding = bounding;
  WorkBudget budget(kUnits);
  Outcome o;
  o.stopped = !wyznacz_sprzecznosc_1w(t.s, budget);
  t.s.verification.sprzecznosc_1w.walk([&](const facts::sprzecznosc_1w& r) {
    o.seen += row(r.no, r.conclusion, r.conditions, r.used) + "\n";
  });
  t.s.verification.sprzecznosc_1_w.walk([&](const facts::Str& f) { o.seen += f.value + "\n"; });
  o.seen += t.transcript();
  return o;
}

Outcome redundancy_within(const std::vector<TestRule>& rules, bool bounding,
                          const RedundancyLimits& limits) {
  RuleBaseSession t(rules);
  t.s.verification.flattenings.bounding = bounding;
  WorkBudget budget(kUnits);
  Outcome o;
  const RedundancySearch search = wyznacz_nadmiar(t.s, budget, limits);
  o.stopped = search.stopped;
  const bool none = search.none;
  o.seen = none ? "none\n" : "some\n";
  t.s.verification.para_splaszczona_n1.walk([&](const facts::para_splaszczona_n1& p) {
    o.seen += row(p.first_no, p.conclusion, p.first_conditions, p.first_used) + " / " +
              row(p.second_no, p.conclusion, p.second_conditions, p.second_used) + "\n";
  });
  t.s.verification.reguly_nadmiarowe_n1.walk([&](const facts::reguly_nadmiarowe_n1& p) {
    o.seen += std::to_string(p.first_no) + "-" + std::to_string(p.second_no) + "\n";
  });
  o.seen += t.transcript();
  return o;
}

Outcome redundancy(const std::vector<TestRule>& rules, bool bounding) {
  return redundancy_within(rules, bounding, {});
}

// With bounding on, every pair of rules whose flattenings end is compared without holding them,
// with no limit: the walk must find every hit the full walk finds, in its order.
Outcome redundancy_unheld(const std::vector<TestRule>& rules, bool bounding) {
  return redundancy_within(rules, bounding,
                           {.enumerate_up_to = bounding ? 0 : UINT64_MAX,
                            .conflicts_per_pair = 0,
                            .steps_per_pair = UINT64_MAX,
                            .hits_per_pair = UINT64_MAX});
}

// The same, each pair first put to the clause solver: a pair it settles without a hit must have
// none in the full walk.
Outcome redundancy_decided(const std::vector<TestRule>& rules, bool bounding) {
  return redundancy_within(rules, bounding,
                           {.enumerate_up_to = bounding ? 0 : UINT64_MAX,
                            .short_walk_steps = 0,
                            .conflicts_per_pair = UINT64_MAX,
                            .steps_per_pair = UINT64_MAX,
                            .hits_per_pair = UINT64_MAX});
}

// Every rule flattened on its own: the flattenings and how each run ended.
Outcome flattenings(const std::vector<TestRule>& rules, bool bounding) {
  RuleBaseSession t(rules);
  t.s.verification.flattenings.bounding = bounding;
  Outcome o;
  const RuleIndex& index = current_index(t.s);
  for (std::size_t p = 0; p < index.rules.size(); ++p) {
    WorkBudget budget(kUnits);
    const FlatteningEnd end = flatten_rule(t.s, p, budget, [&](const Flattening& f) {
      o.seen += row(index.rules[p].no, "", texts(index, f.flat), rules_used(f.used)) + "\n";
      return false;
    });
    o.seen += "end " + std::to_string(static_cast<int>(end)) + "\n";
    o.stopped = o.stopped || end == FlatteningEnd::kOverBudget;
  }
  return o;
}

// Up to eight rules over six conclusions and five askable names, each condition possibly negated
// (now and then twice) or "No condition": cycles, shared conditions and several rules for one
// conclusion come by themselves.
std::vector<TestRule> random_base(std::mt19937& random) {
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto name = [&] {
    const int pick = below(11);
    std::string n = pick < 6 ? "c" + std::to_string(pick) : "a" + std::to_string(pick - 6);
    const int negated = below(10);
    if (negated >= 6) n = "n" + n;
    if (negated == 9) n = "n" + n;
    return below(40) == 0 ? std::string("No condition") : n;
  };
  std::vector<TestRule> rules;
  const int count = 1 + below(8);
  for (int r = 0; r < count; ++r) {
    TestRule rule{
        .no = 1 + below(count + 1), .conclusion = "c" + std::to_string(below(6)), .conditions = {}};
    for (int c = below(5); c > 0; --c) rule.conditions.push_back(name());
    rules.push_back(std::move(rule));
  }
  return rules;
}

// The joint search with a model base of two relational models whose go-ahead condition is c0,
// one of them concluding an askable name of the rules: so the flattenings of the rules for c0
// that hold it come back to c0.
Outcome joint_models(const std::vector<TestRule>& rules, bool bounding) {
  ModelBaseSession t(rules,
                     "model_b(1,\"c0\",\"m\",\"v\",\">\",\"1\",1,\"1\")\r\n"
                     "model_b(2,\"c0\",\"a1\",\"v\",\"<\",\"1\",1,\"1\")\r\n");
  t.s.verification.flattenings.bounding = bounding;
  WorkBudget budget(kUnits);
  Outcome o;
  o.stopped = !badaj_sprzecznosc_mr(t.s, budget);
  t.s.verification.modele_i_reguly_sprzeczne.walk([&](const facts::modele_i_reguly_sprzeczne& r) {
    o.seen += row(r.model_no, "", {}, r.rules_used) + " " + std::to_string(r.rule_no) + "\n";
  });
  o.seen += t.transcript();
  return o;
}

using Search = Outcome (*)(const std::vector<TestRule>&, bool);
using Bases = std::vector<TestRule> (*)(std::mt19937&);

// On the random bases above, and on chains closed into a cycle, where the runs the bounds cut are
// many and long.
TEST(BoundedSearches, AgreeWithTheFullWalkOnRandomBases) {
  const std::pair<const char*, Search> searches[] = {
      {"internal inconsistency", internal},
      {"redundancy", redundancy},
      {"redundancy without holding flattenings", redundancy_unheld},
      {"redundancy decided by clauses", redundancy_decided},
      {"flattenings", flattenings},
      {"joint models and rules", joint_models},
  };
  const std::pair<const char*, Bases> kinds[] = {{"random base", random_base},
                                                 {"cycle base", random_cycle_base}};
  for (const auto& [what, search] : searches) {
    for (const auto& [kind, bases] : kinds) {
      std::mt19937 random(7);
      int compared = 0;
      for (int base = 0; base < 600; ++base) {
        const std::vector<TestRule> rules = bases(random);
        const Outcome full = search(rules, false);
        if (full.stopped) continue;
        const Outcome bounded = search(rules, true);
        ASSERT_EQ(bounded.seen, full.seen) << what << ", " << kind << " " << base;
        EXPECT_FALSE(bounded.stopped) << what << ", " << kind << " " << base;
        ++compared;
      }
      EXPECT_GT(compared, 500) << what << ", " << kind;
    }
  }
}

// With a walk of a few choices a pair (4 to 16), the clause solver settles the pairs the walk
// leaves: the verdict is the full walk's wherever no pair is left undecided, and every hit kept
// is one.
TEST(BoundedSearches, RedundancyDecidedWhereTheWalkGivesUp) {
  std::mt19937 random(11);
  int decided = 0;
  for (int base = 0; base < 600; ++base) {
    const std::uint64_t steps = 4 + static_cast<std::uint64_t>(base % 4) * 4;
    const std::vector<TestRule> rules = random_base(random);
    if (redundancy(rules, false).stopped) continue;
    const bool any = redundancy(rules, false).seen.rfind("some", 0) == 0;
    RuleBaseSession t(rules);
    WorkBudget budget(kUnits);
    const RedundancySearch search = wyznacz_nadmiar(t.s, budget,
                                                    {.enumerate_up_to = 0,
                                                     .short_walk_steps = 0,
                                                     .conflicts_per_pair = UINT64_MAX,
                                                     .steps_per_pair = steps,
                                                     .hits_per_pair = UINT64_MAX});
    ASSERT_FALSE(search.stopped) << "base " << base;
    t.s.verification.para_splaszczona_n1.walk([&](const facts::para_splaszczona_n1& p) {
      const auto within = [](const facts::Strings& a, const facts::Strings& b) {
        return std::all_of(a.begin(), a.end(), [&](const std::string& name) {
          return std::find(b.begin(), b.end(), name) != b.end();
        });
      };
      EXPECT_TRUE(within(p.first_conditions, p.second_conditions) ||
                  within(p.second_conditions, p.first_conditions))
          << "base " << base << ", rules " << p.first_no << " and " << p.second_no;
    });
    if (search.unsettled > 0) continue;
    EXPECT_EQ(!search.none, any) << "base " << base;
    ++decided;
  }
  EXPECT_GT(decided, 500);
}

// Rules whose conditions are drawn from the conclusions after theirs and from askable names, each
// now and then negated: mostly trees and chains, which the walk of first rules follows, with
// a shared condition or a second rule for one conclusion here and there.
std::vector<TestRule> random_tree_base(std::mt19937& random) {
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::vector<TestRule> rules;
  const int conclusions = 1 + below(7);
  for (int c = 0; c < conclusions; ++c) {
    for (int r = below(6) == 0 ? 2 : 1; r > 0; --r) {
      TestRule rule{.no = static_cast<int>(rules.size()) + 1,
                    .conclusion = "c" + std::to_string(c),
                    .conditions = {}};
      for (int k = 1 + below(3); k > 0; --k) {
        const int pick = c + 1 + below(conclusions - c + 8);
        std::string n =
            pick < conclusions ? "c" + std::to_string(pick) : "a" + std::to_string(below(40));
        if (below(8) == 0) n = "n" + n;
        rule.conditions.push_back(n);
      }
      rules.push_back(std::move(rule));
    }
  }
  return rules;
}

// The first flattening of every rule from the walk of first rules against splaszcz's own first
// flattening: where the walk gives one, splaszcz gives the very same list first; and where the
// walk gives a rule's only flattening, splaszcz gives that one with the same rules used, and no
// other. The lists joined from the names' kept lists agree with the walk, whether the rules are
// asked for from the top of the base down or from its bottom up. Returns how many rules the walk
// followed.
int compare_first_flattenings(const std::vector<TestRule>& rules, const std::string& what) {
  RuleBaseSession t(rules);
  RuleIndex& index = current_index(t.s);
  FirstFlattenings firsts(index);
  const auto same_number = [](NameId id) { return id; };
  FirstFlatteningLists top_down(firsts, same_number);
  FirstFlatteningLists bottom_up(firsts, same_number);
  const std::size_t count = index.rules.size();
  int walked = 0;
  for (std::size_t p = 0; p < count; ++p) {
    const std::optional<std::vector<NameId>> walk = firsts.flat(index.rules[p].conditions);
    for (auto [lists, at] : {std::pair{&top_down, p}, std::pair{&bottom_up, count - 1 - p}}) {
      const std::optional<std::vector<NameId>> walk_at = firsts.flat(index.rules[at].conditions);
      const std::optional<FirstFlatteningLists::Numbers> joined = lists->of_rule(at);
      EXPECT_EQ(joined.has_value(), walk_at.has_value()) << what << ", rule " << at;
      if (joined && walk_at) {
        EXPECT_EQ(**joined, *walk_at) << what << ", rule " << at;
      }
    }
    if (!walk) continue;
    ++walked;
    std::vector<Flattening> all;
    WorkBudget budget(kUnits);
    const FlatteningEnd end =
        splaszcz(index, index.rules[p].conditions, budget, [&](const Flattening& f) {
          all.push_back(f);
          return false;
        });
    EXPECT_FALSE(all.empty()) << what << ", rule " << p;
    if (all.empty()) continue;
    EXPECT_EQ(texts(index, *walk), texts(index, all.front().flat)) << what << ", rule " << p;
    const std::optional<Flattening> sole = firsts.sole(index.rules[p].conditions);
    if (!sole) continue;
    EXPECT_EQ(end, FlatteningEnd::kDone) << what << ", rule " << p;
    EXPECT_EQ(all.size(), 1u) << what << ", rule " << p;
    EXPECT_EQ(sole->flat, all.front().flat) << what << ", rule " << p;
    EXPECT_EQ(sole->used, all.front().used) << what << ", rule " << p;
  }
  return walked;
}

TEST(BoundedSearches, FirstFlatteningsWalkedAgreeWithSplaszcz) {
  std::mt19937 random(11);
  int walked = 0;
  for (int base = 0; base < 400; ++base) {
    walked += compare_first_flattenings(random_base(random), "random base " + std::to_string(base));
    walked +=
        compare_first_flattenings(random_tree_base(random), "tree base " + std::to_string(base));
  }
  EXPECT_GT(walked, 1000);
  // Worked examples, each with how many of its rules the walk follows: a tree, a chain, negations
  // of conclusions, and what is left to splaszcz: a shared condition, a condition twice, an
  // askable name that is also below another condition, and a cycle.
  const std::vector<std::pair<std::vector<TestRule>, int>> examples = {
      {{{1, "a", {"b", "c"}}, {2, "b", {"d", "e"}}, {3, "c", {"f"}}, {4, "f", {"g", "h"}}}, 4},
      {{{1, "x3", {"x2", "s3"}},
        {2, "x2", {"x1", "s2"}},
        {3, "x1", {"x0", "s1"}},
        {4, "x0", {"s0"}}},
       4},
      {{{1, "a", {"nb", "c"}}, {2, "b", {"d", "e"}}, {3, "c", {"nf"}}, {4, "f", {"g"}}}, 4},
      {{{1, "a", {"b", "c"}}, {2, "b", {"d"}}, {3, "c", {"d"}}}, 2},
      {{{1, "a", {"b", "x", "b"}}, {2, "b", {"d"}}}, 1},
      {{{1, "a", {"b", "d"}}, {2, "b", {"c", "d"}}}, 1},
      {{{1, "a", {"b"}}, {2, "b", {"a"}}}, 0},
  };
  for (std::size_t e = 0; e < examples.size(); ++e)
    EXPECT_EQ(compare_first_flattenings(examples[e].first, "example " + std::to_string(e)),
              examples[e].second)
        << "example " << e;
}

TEST(BoundedSearches, AgreeWithTheFullWalkOnTheWorkedExamples) {
  const std::vector<std::vector<TestRule>> examples = {
      {{1, "a", {"b", "c"}}, {2, "b", {"d"}}, {3, "c", {"e"}}},
      {{1, "a", {"b", "c"}}, {2, "b", {"d"}}, {3, "b", {"f"}}, {4, "c", {"e"}}},
      {{1, "a", {"nb"}}, {2, "b", {"c", "d"}}},
      {{1, "a", {"b", "c"}}, {2, "b", {"d", "e"}}, {3, "c", {"e", "f"}}},
      {{1, "a", {"b", "g"}}, {2, "b", {"c"}}, {3, "c", {"d", "e"}}},
      {{1, "a", {"nb", "x"}}, {2, "b", {"c", "d"}}, {3, "b", {"e"}}},
      {{1, "a", {"b", "c", "b"}}},
      {{1, "a", {"b"}}, {2, "b", {"No condition"}}},
      {{1, "a", {}}},
      {{1, "a", {"b"}}, {2, "b", {"a"}}},
      {{1, "a", {"b"}}, {2, "b", {"c", "na"}}, {3, "c", {"a"}}, {4, "d", {"e", "nd"}}},
      {{1, "k", {"a", "na"}}},
      {{1, "k", {"a", "na", "b", "nb"}}},
      {{1, "k", {"b"}}, {2, "b", {"x", "nx"}}, {2, "b", {"x", "nx"}}},
      {{1, "k", {"b", "a"}}, {2, "b", {"na"}}},
      {{1, "K", {"a", "b"}}, {2, "K", {"b", "a", "a"}}},
      {{1, "K", {"a", "c"}}, {2, "K", {"a", "b"}}},
      {{1, "K", {"a"}}, {2, "K", {"a", "b"}}},
      {{1, "K", {"a"}}, {2, "K", {"x"}}, {3, "x", {"a", "b"}}, {4, "x", {"a", "c"}}},
      {{1, "K", {"a"}}, {1, "K", {"a"}}},
  };
  for (const auto& [what, search] : {std::pair<const char*, Search>{"internal", internal},
                                     {"redundancy", redundancy},
                                     {"redundancy unheld", redundancy_unheld},
                                     {"redundancy decided", redundancy_decided},
                                     {"flattenings", flattenings}})
    for (std::size_t e = 0; e < examples.size(); ++e)
      EXPECT_EQ(search(examples[e], true).seen, search(examples[e], false).seen)
          << what << ", example " << e;
}

// On a chain whose bottom conclusion a rule also draws from itself, every test that flattens
// works within a few units a rule, as on the chain without that rule: none walks the chain again
// from every rule above it. Every rule above the cycle and the cycle's own rule are named as
// rules whose flattening cannot end; each rule's flattenings come out whole, three a rule where
// the chain without the cycle has one.
TEST(BoundedSearches, ARuleThatNamesItsOwnConclusionCostsAboutAsMuchAsTheChain) {
  constexpr int kRules = 1'500;
  constexpr std::uint64_t kUnitsARule = 40;
  const std::string named = "cannot be flattened";
  for (int before : {0, 1}) {
    for (bool closed : {false, true}) {
      const std::string what = std::string(closed ? "closed" : "open") + ", leading name after " +
                               std::to_string(before);
      const std::vector<TestRule> rules = chain_with_self_loop(kRules, before, closed);
      const std::size_t cut = closed ? kRules - 1 : 0;
      {
        RuleBaseSession t(rules);
        WorkBudget budget(kUnitsARule * kRules);
        EXPECT_TRUE(wyznacz_sprzecznosc_1w(t.s, budget)) << what;
        EXPECT_TRUE(t.s.verification.sprzecznosc_1w.empty()) << what;
        EXPECT_EQ(occurrences(t.transcript(), named), cut) << what;
      }
      {
        RuleBaseSession t(rules);
        WorkBudget budget(kUnitsARule * kRules);
        bool stopped = false;
        // The rule of one askable condition lies within the flattenings of the cycle's rule.
        EXPECT_EQ(wyznacz_nadmiar_p(t.s, budget, stopped), !closed) << what;
        EXPECT_FALSE(stopped) << what;
      }
      {
        ModelBaseSession t(rules, "model_b(1,\"c0\",\"m0\",\"v\",\">\",\"1\",1,\"1\")\r\n");
        WorkBudget budget(kUnitsARule * kRules);
        EXPECT_TRUE(badaj_sprzecznosc_mr(t.s, budget)) << what;
        EXPECT_EQ(occurrences(t.transcript(), named), closed ? 1u : 0u) << what;
      }
      RuleBaseSession t(rules);
      const RuleIndex& index = current_index(t.s);
      for (std::size_t p = 0; p < index.rules.size(); ++p) {
        WorkBudget budget(kUnitsARule * kRules);
        std::size_t seen = 0;
        const FlatteningEnd end = flatten_rule(t.s, p, budget, [&](const Flattening&) {
          ++seen;
          return false;
        });
        ASSERT_NE(end, FlatteningEnd::kOverBudget) << what << ", rule " << index.rules[p].no;
        if (static_cast<int>(p) + 2 < kRules) {
          EXPECT_EQ(seen, closed ? 3u : 1u) << what << ", rule " << index.rules[p].no;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qorm::verification
