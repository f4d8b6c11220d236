// The work budget: what stops a test, and the steps its progress dialog is told.
#include "verification/work_budget.h"

#include <gtest/gtest.h>

#include "verification/session.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

TEST(WorkBudget, UnitsStandingForMemoryStopTheTestForGood) {
  WorkBudget budget(10);
  EXPECT_TRUE(budget.spend(10));
  EXPECT_FALSE(budget.spend(1));
  EXPECT_FALSE(budget.spend(0));
  EXPECT_EQ(budget.stop(), Stop::kMemory);
}

TEST(WorkBudget, CancelIsTakenAtTheItemTheScriptNames) {
  RuleBaseSession t({}, "progress cancel 3");
  WorkBudget budget(t.port, "The test", "model");
  budget.position(0, 5);
  budget.flattened();
  EXPECT_TRUE(budget.spend(1));
  budget.position(1, 5);
  EXPECT_FALSE(budget.spent());
  budget.position(2, 5);
  EXPECT_EQ(budget.stop(), Stop::kCancelled);
  EXPECT_FALSE(budget.spend(1));
  EXPECT_EQ(t.transcript(),
            "progress| The test | model 3 of 5, 1 flattenings so far -> progress cancel 3\n");
}

// A search that never tells where it stands is still asked now and then, while it spends.
TEST(WorkBudget, ALongRunWithoutPositionsIsAskedWhileItSpends) {
  RuleBaseSession t({}, "progress cancel");
  WorkBudget budget(t.port, "The test");
  std::uint64_t spent = 0;
  while (budget.spend(1)) ++spent;
  EXPECT_EQ(budget.stop(), Stop::kCancelled);
  EXPECT_LE(spent, 1u << 16);
}

}  // namespace
}  // namespace qorm::verification
