#include "backward/goal_index.h"

#include <gtest/gtest.h>

#include "backward/test_consultation.h"

namespace qorm::backward {
namespace {

// Models are found through the model tables' own index, which follows every change: a model
// removed and another added (the count unchanged), or the base loaded again.
TEST(GoalIndex, ModelsAreFoundAsTheModelTablesHoldThemNow) {
  TestConsultation t("rule(1,\"H\",[\"g\"],0,\"1\")\n", "",
                     "model_b(1,\"g\",\"v\",\"2\",\"+\",\"3\",0,\"1\")\n"
                     "model_b(2,\"No condition\",\"v\",\"2\",\"*\",\"3\",0,\"1\")\n"
                     "model_lin(3,\"No condition\",\"w\",[\"1\"],[\"2\"],0,\"1\")\n");
  index_bases(t.s);
  EXPECT_EQ(models_of<facts::model_b>(t.s, "v").size(), 2u);
  EXPECT_EQ(models_of<facts::model_lin>(t.s, "w").size(), 1u);
  EXPECT_TRUE(models_of<facts::model_e>(t.s, "v").empty());
  t.s.store.model_b.remove_first([](const facts::model_b& m) { return m.no == 1; });
  const std::vector<facts::model_b> left = models_of<facts::model_b>(t.s, "v");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].no, 2);
  t.s.store.model_b.add({4, "No condition", "v", "1", "-", "1", 0, "1"});
  EXPECT_EQ(models_of<facts::model_b>(t.s, "v").back().no, 4);
  t.s.store.model_b.clear();
  t.s.store.model_b.add({5, "No condition", "u", "1", "-", "1", 0, "1"});
  EXPECT_TRUE(models_of<facts::model_b>(t.s, "v").empty());
  EXPECT_EQ(models_of<facts::model_b>(t.s, "u").size(), 1u);
}

}  // namespace
}  // namespace qorm::backward
