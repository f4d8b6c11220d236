// The start of a forward consultation: the seeding of the working memory, and the passes that
// come back to a rule whose question was refused.
#include "forward/forward_chaining.h"

#include <gtest/gtest.h>

#include "forward/test_session.h"

namespace qorm::forward {
namespace {

TEST(Seeding, WhateverIsRecordedFirstForANameWins) {
  TestSession t("no");
  t.s.store.fact.add({"x", "0.6"});
  t.s.store.fact.add({"nx", "0.3"});
  t.s.store.m_fact.add({"x", "0.9"});
  t.s.store.m_fact.add({"y", "0.2"});
  t.s.store.argument_known.add({"speed", 50});
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.resultant("x"), "0.6");
  EXPECT_EQ(t.resultant("nx"), "-0.6");
  EXPECT_EQ(t.resultant("y"), "0.2");
  EXPECT_EQ(t.resultant("ny"), "-0.2");
  EXPECT_EQ(t.s.inference.zmienna_ustalona.first_with("speed")->value, 50.0);
  // The rule base's facts come before the model base's.
  const std::vector<facts::wypadkowa_prbd> rows = t.s.inference.wypadkowa_prbd.rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1].name, "x");
  EXPECT_EQ(rows[2].name, "nx");
}

// Two members of one exact constraint declared true, as facts or as m_facts: the clash is told
// and the consultation ends there, with no question, rule, summary or offer of the report, and
// nothing listed after the listing that found it.
TEST(Start, AClashOfDeclaredFactsEndsTheConsultationAfterItsNote) {
  const struct {
    const char* declared_in;
    void (*declare)(Session&, const std::string&);
    const char* last_line;
  } cases[] = {
      {"rule base",
       [](Session& s, const std::string& n) {
         s.store.fact.add({n, "1"});
       },
       "note| Rule base error!  | "},
      {"model base",
       [](Session& s, const std::string& n) {
         s.store.m_fact.add({n, "1"});
       },
       "dialog| The model base contains following m_facts |    -> ok"},
  };
  for (const auto& c : cases) {
    TestSession t("cf 0.5\nno\nno");
    t.s.store.constraint.add({1, {"a", "b"}});
    c.declare(t.s, "a");
    c.declare(t.s, "b");
    t.s.store.argument_known.add({"speed", 50});
    t.askable({"a", "b", "q"});
    t.rule(1, "k", {"a", "q"}, "0.8");
    t.rule(2, "k", {"b", "q"}, "0.5");
    EXPECT_FALSE(t.run()) << c.declared_in;
    EXPECT_EQ(t.contributions(), "") << c.declared_in;
    EXPECT_EQ(t.resultant("a"), "none") << c.declared_in;
    const std::string seen = t.transcript();
    const std::size_t last = seen.rfind('\n', seen.size() - 2) + 1;
    EXPECT_EQ(seen.compare(last, std::string(c.last_line).size(), c.last_line), 0)
        << c.declared_in << "\n"
        << seen;
    EXPECT_EQ(seen.find("askable arguments"), std::string::npos) << c.declared_in;
    EXPECT_TRUE(t.answers_left()) << c.declared_in;
  }
}

TEST(Cycle, ARefusedAnswerIsAskedAgainBeforeTheNextRule) {
  TestSession t("cf 5\ncf 0.4\nno");
  t.askable({"a"});
  t.rule(1, "k", {"a"}, "1");
  t.rule(2, "m", {}, "0.5");
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.contributions(), "1:k=0.4 2:m=0.5");
  EXPECT_FALSE(t.answers_left());
}

TEST(Cycle, ModelsOfAnUnknownDisplaySemaphoreAreAppliedWithoutExplanation) {
  TestSession t("cf 0.7\nno");
  t.s.store.model_b.add({1, "No condition", "y", "2", "*", "3", 5, "1"});
  t.s.store.model_b.add({2, "No condition", "big", "y", ">", "5", 5, "cf_big"});
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.s.inference.zmienna_ustalona.first_with("y")->value, 6.0);
  EXPECT_EQ(t.resultant("big"), "0.7");
  const std::string seen = t.transcript();
  EXPECT_EQ(seen.find("arithmetical model 1"), std::string::npos);
  EXPECT_EQ(seen.find("From the basic relational model 2"), std::string::npos);
}

}  // namespace
}  // namespace qorm::forward
