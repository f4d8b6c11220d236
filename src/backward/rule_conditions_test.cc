#include "backward/rule_conditions.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <string>

#include "backward/test_consultation.h"
#include "inference/chaining_state.h"

#if defined(__SANITIZE_ADDRESS__)
#define QORM_ASAN_TEST 1
// The sanitizer's allocator counts what it has handed out (not every compiler ships its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qorm::backward {
namespace {

TEST(ConditionTest, TheMinimumCoversOnlyThisTestsConditions) {
  TestConsultation t("rule(1,\"X\",[\"A\",\"B\"],0,\"-0.5\")\n", "cf 0.9\ncf 0.8\n");
  t.s.inference.hipoteza.add({"X"});
  // Left by an earlier test of the same condition list.
  t.s.backward.cf_warunkow.add({condition_list(t.s, {"A", "B"}), -0.5});
  EXPECT_EQ(testowanie_listy_warunkow(t.s, {"A", "B"}, {"A", "B"}), 0.8);
  EXPECT_EQ(t.s.backward.cf_warunkow.size(), 3u);
  remove_condition_cfs(t.s, {"A", "B"});
  EXPECT_TRUE(t.s.backward.cf_warunkow.empty());
}

TEST(ConditionTest, FailsAtTheFirstConditionWithoutAValueAndForNoConditions) {
  TestConsultation t("rule(1,\"X\",[\"A\",\"B\"],0,\"1\")\n", "cf 0.9\n");
  t.s.inference.hipoteza.add({"X"});
  EXPECT_EQ(testowanie_listy_warunkow(t.s, {"A", "Q", "B"}, {"A", "Q", "B"}), std::nullopt);
  EXPECT_EQ(t.s.backward.cf_warunkow.size(), 1u);
  EXPECT_FALSE(t.answers_left());
  EXPECT_EQ(testowanie_listy_warunkow(t.s, {}, {}), std::nullopt);
}

TEST(ConditionTest, AConditionOfNoConditionCountsOne) {
  TestConsultation t("rule(1,\"X\",[\"A\"],0,\"1\")\n", "cf -0.3\n");
  t.s.inference.hipoteza.add({"X"});
  EXPECT_EQ(testowanie_listy_warunkow(t.s, {"No condition", "A"}, {"No condition", "A"}), -0.3);
  EXPECT_EQ(sprawdz_obecnosc(t.s, 1, "X", {"A"}), "1");
  EXPECT_EQ(sprawdz_obecnosc(t.s, 1, "X", {"B"}), std::nullopt);
}

// The bytes the allocator has handed out and not taken back.
std::size_t allocated_bytes() {
#ifdef QORM_ASAN_TEST
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

TEST(ConditionTest, TheConditionCfsOfALongRuleTakeMemoryLinearInItsConditions) {
  // A test that fails at its last condition leaves one row per condition evaluated before it.
  constexpr int kConditions = 3'000;
  std::string conditions;
  for (int i = 0; i < kConditions; ++i) conditions += "\"c" + std::to_string(i) + "\",";
  TestConsultation t("rule(1,\"X\",[" + conditions +
                     "\"Q\"],0,\"1\")\n"
                     "rule(2,\"Q\",[\"No condition\"],0,\"1\")\n");
  t.s.inference.hipoteza.add({"X"});
  for (int i = 0; i < kConditions; ++i) inference::append(t.s, "c" + std::to_string(i), 0.9);
  const facts::Strings rule = t.s.store.rule.first()->conditions;
  const std::size_t before = allocated_bytes();
  EXPECT_EQ(testowanie_listy_warunkow(t.s, rule, rule), std::nullopt);
  EXPECT_EQ(t.s.backward.cf_warunkow.size(), std::size_t{kConditions});
  // A copy of the list in every row would take about 300 MB.
  EXPECT_LT(allocated_bytes() - before, std::size_t{8} << 20);
}

}  // namespace
}  // namespace qorm::backward
