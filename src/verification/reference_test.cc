// Flattening and the external walk against plain recursive transcriptions of their rules, on
// many small random rule bases: the indexed, iterative and pruned versions must give the same
// results in the same order.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "store/lists.h"
#include "verification/cycle_test_bases.h"
#include "verification/external_inconsistency.h"
#include "verification/flattenings.h"
#include "verification/reference_walk.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

using Strings = facts::Strings;

bool begins_with_n(const std::string& s) { return !s.empty() && s[0] == 'n'; }

// Flattening as the rules read, on strings, by recursion; stops at the first pass that repeats a
// list of its flattening or that goes beyond the pass limit, as the producer does.
class ReferenceFlattening {
 public:
  ReferenceFlattening(const std::vector<TestRule>& rules, const Strings& askable)
      : rules_(rules), askable_(askable) {}

  // Each flattening as "flat/used"; "cut" last when one could not end.
  std::vector<std::string> all(const Strings& conditions) {
    out_.clear();
    std::vector<Strings> path{conditions};
    pass(conditions, 0, {}, {}, path);
    return out_;
  }

 private:
  int askable_count(const std::string& name) const {
    return static_cast<int>(std::count(askable_.begin(), askable_.end(), name));
  }
  int askable_t(const std::string& w) const {
    return askable_count(w) + (begins_with_n(w) ? askable_count(w.substr(1)) : 0);
  }
  bool not_askable(const Strings& list) const {
    for (const std::string& e : list)
      if (begins_with_n(e) ? askable_t(e.substr(1)) == 0 : askable_count(e) == 0) return true;
    return false;
  }
  std::vector<std::pair<int, Strings>> alternatives(const std::string& w) const {
    std::vector<std::pair<int, Strings>> alts;
    if (begins_with_n(w)) {
      for (const TestRule& r : rules_)
        if (r.conclusion == w.substr(1))
          for (auto c = r.conditions.rbegin(); c != r.conditions.rend(); ++c)
            alts.push_back({r.no, {store::negacja(*c)}});
    } else {
      for (const TestRule& r : rules_)
        if (r.conclusion == w) alts.push_back({r.no, r.conditions});
    }
    for (int k = askable_t(w); k > 0; --k) alts.push_back({0, {w}});
    return alts;
  }

  // Returns false to stop everything (after a cut).
  bool pass(const Strings& list, std::size_t i, std::vector<Strings> expansions,
            facts::Ints gathered, std::vector<Strings>& path) {
    if (i == list.size()) {
      std::vector<Strings> last_first(expansions.rbegin(), expansions.rend());
      const Strings next = store::redukuj(store::usuniecie_list_wewnetrznych(last_first));
      if (!not_askable(next)) {
        std::string text;
        for (const std::string& e : next) text += e + ",";
        text += "/";
        for (int n : store::redukuj(gathered)) text += std::to_string(n) + ",";
        out_.push_back(text);
        return true;
      }
      bool expandable = true;
      for (const std::string& e : next) expandable = expandable && !alternatives(e).empty();
      if (!expandable) return true;
      if (path.size() >= rules_.size() + 1 ||
          std::find(path.begin(), path.end(), next) != path.end()) {
        out_.push_back("cut");
        return false;
      }
      path.push_back(next);
      const bool go_on = pass(next, 0, {}, gathered, path);
      path.pop_back();
      return go_on;
    }
    for (const auto& [number, expansion] : alternatives(list[i])) {
      std::vector<Strings> e = expansions;
      e.push_back(expansion);
      facts::Ints g = gathered;
      g.insert(g.begin(), number);
      if (!pass(list, i + 1, e, g, path)) return false;
    }
    return true;
  }

  const std::vector<TestRule>& rules_;
  const Strings& askable_;
  std::vector<std::string> out_;
};

// Up to six rules concluding a, b, c or d from up to three of `names`, the first four of which
// are those conclusions.
template <std::size_t N>
std::vector<TestRule> random_rules(std::mt19937& random, const char* const (&names)[N]) {
  std::vector<TestRule> rules;
  const int count = 1 + static_cast<int>(random() % 6);
  for (int i = 0; i < count; ++i) {
    TestRule r{.no = 1 + static_cast<int>(random() % 6),
               .conclusion = names[random() % 4],
               .conditions = {}};
    const int conditions = static_cast<int>(random() % 4);
    for (int k = 0; k < conditions; ++k) r.conditions.push_back(names[random() % N]);
    rules.push_back(r);
  }
  return rules;
}

std::string flattening_text(const RuleIndex& index, const Flattening& f) {
  std::string text;
  for (const std::string& e : texts(index, f.flat)) text += e + ",";
  text += "/";
  for (int n : f.used) text += std::to_string(n) + ",";
  return text;
}

// The flattenings of every rule, from splaszcz alone and from the shared flattenings with their
// bounds, are the reference's.
void expect_flattenings_of_the_reference(const std::vector<TestRule>& rules, int round) {
  RuleBaseSession t(rules);
  const Strings askable = t.s.store.lista_warunkow_dopytywalnych.first()->items;
  ReferenceFlattening reference(rules, askable);
  RuleIndex& index = current_index(t.s);
  for (std::size_t p = 0; p < rules.size(); ++p) {
    const std::vector<std::string> expected = reference.all(rules[p].conditions);
    std::vector<std::string> seen;
    WorkBudget budget;
    const auto record = [&](const Flattening& f) {
      seen.push_back(flattening_text(index, f));
      return false;
    };
    if (splaszcz(index, index.rules[p].conditions, budget, record) == FlatteningEnd::kCut)
      seen.push_back("cut");
    ASSERT_EQ(seen, expected) << "splaszcz, round " << round << " rule " << p;
    seen.clear();
    if (flatten_rule(t.s, p, budget, record) == FlatteningEnd::kCut) seen.push_back("cut");
    ASSERT_EQ(seen, expected) << "shared flattenings, round " << round << " rule " << p;
  }
}

TEST(Reference, FlatteningAndExternalWalkAgreeOnRandomBases) {
  static const char* const kNames[] = {"a", "b", "c", "d", "na", "nb", "nc", "x", "nx", "nna"};
  std::mt19937 random(7);
  for (int round = 0; round < 3'000; ++round) {
    const std::vector<TestRule> rules = random_rules(random, kNames);
    expect_flattenings_of_the_reference(rules, round);
    if (::testing::Test::HasFatalFailure()) return;

    RuleBaseSession t(rules);
    std::vector<std::string> expected;
    for (const facts::reguly_sprzeczne& f : reference_findings(rules))
      expected.push_back(finding_text(f));
    WorkBudget budget;
    ASSERT_TRUE(badaj_sprzecznosc_1z(t.s, budget));
    std::vector<std::string> found;
    t.s.verification.reguly_sprzeczne.walk(
        [&](const facts::reguly_sprzeczne& f) { found.push_back(finding_text(f)); });
    ASSERT_EQ(found, expected) << "round " << round;
  }
}

// Bases of cycles through conclusions and their negations, with names that have no
// alternative: the runs that are cut before they flatten are cut where the old walk cuts them.
TEST(Reference, FlatteningOfRandomBasesWithCycles) {
  static const char* const kNames[] = {"a", "b",  "c",  "d", "a",
                                       "b", "na", "nb", "x", "No condition"};
  std::mt19937 random(11);
  for (int round = 0; round < 3'000; ++round) {
    expect_flattenings_of_the_reference(random_rules(random, kNames), round);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Chains closed into a cycle at their bottom, where the runs go down a long way, come round the
// cycle, meet the same askable names again and again, and are cut where the full walk cuts them.
TEST(Reference, FlatteningOfChainsClosedIntoACycle) {
  std::mt19937 random(13);
  for (int round = 0; round < 3'000; ++round) {
    expect_flattenings_of_the_reference(random_cycle_base(random), round);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace qorm::verification
