/*
 * Tests of the working-memory set-up done by ocena_hipotezy before evaluating the goal. They cover
 * the listing of declared facts, m_facts and known argument values, the order in which the CF
 * store is seeded, the completion of a fact's constraint, and the clearing of disjunct entries
 * left by an earlier consultation.
 */
#include "backward/working_memory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backward/test_consultation.h"
#include "store/sections.h"

namespace qorm::backward {
namespace {

using ::testing::HasSubstr;

// H follows from X at CF 1; with no fact for X, X is asked.
const char* const kRule = "rule(1,\"H\",[\"X\"],0,\"1\")\n";

TEST(WorkingMemory, WithoutDeclaredDataNothingIsListed) {
  TestConsultation t(kRule, "cf 0.5\n");
  t.transcript();
  EXPECT_EQ(t.consult("H"), 0.5);
  EXPECT_THAT(t.transcript(), ::testing::Not(HasSubstr("contains")));
  // A pending list exists for H but holds no rule numbers, so it shows as "[]" rather than "none".
  EXPECT_EQ(t.pending("H"), "[]");
}

TEST(WorkingMemory, TheFirstRecordOfANameCountsAndOnlyItGetsItsCompletion) {
  // Facts X 0.6 and nX 0.3: X at 0.6, nX at -0.6; nX gets no completion, as it stands at -0.6.
  // Y twice with different CFs: the first counts. The m_fact X is passed over.
  TestConsultation t(std::string(kRule) +
                         "fact(\"X\",\"0.6\")\nfact(\"nX\",\"0.3\")\nfact(\"Y\",\"0.2\")\n"
                         "fact(\"Y\",\"0.9\")\nfact(\"V\",\"high\")\n",
                     "",
                     "m_fact(\"X\",\"0.1\")\nm_fact(\"M\",\"-0.4\")\n"
                     "argument_known(\"a\",2.5)\nargument_known(\"a\",3)\n");
  // No answer is scripted: X comes from its fact at 0.6, and H gets 0.6 × 1.
  EXPECT_EQ(t.consult("H"), 0.6);
  // Outside every constraint a completion records the negation once more; the first row counts.
  EXPECT_EQ(t.store(),
            "No condition=1 X=0.6 nX=-0.6 Y=0.2 nY=-0.2 nX=-0.6 nY=-0.2 M=-0.4 nM=0.4 nM=0.4 H=0.6 "
            "nH=-0.6");
  // Unlike facts, both known values of a are kept, in the order declared.
  const auto fixed = t.s.inference.zmienna_ustalona.rows_with("a");
  ASSERT_EQ(fixed.size(), 2u);
  EXPECT_EQ(fixed[0].value, 2.5);
  EXPECT_EQ(fixed[1].value, 3.0);
  const std::string seen = t.transcript();
  EXPECT_THAT(seen, HasSubstr("The rule base contains following facts:"));
  EXPECT_THAT(seen, HasSubstr("The model base contains following m_facts:"));
  EXPECT_THAT(seen,
              HasSubstr("The model base contains values of the following askable arguments:"));
}

TEST(WorkingMemory, ADeclaredFactCompletesItsExactConstraint) {
  TestConsultation t(std::string(kRule) + "fact(\"X\",\"1\")\n");
  testing::read_base_text(store::constraint_base_section(t.s.store),
                          "constraint(1,[\"X\",\"Y\",\"Z\"])\n");
  t.s.store.nazwa_og.add({"ECTEST.AUB"});
  EXPECT_EQ(t.consult("H"), 1.0);
  // Fact X at 1 in constraint [X,Y,Z] completes the other members at -1.
  EXPECT_EQ(t.s.inference.wypadkowa_prbd.first_with("Y")->cf, -1.0);
  EXPECT_EQ(t.s.inference.wypadkowa_prbd.first_with("Z")->cf, -1.0);
}

TEST(WorkingMemory, ADisjunctEntryOfAnEarlierConsultationIsDropped) {
  TestConsultation t(kRule, "cf 0.5\n");
  // An entry for H is added before the consultation; ocena_hipotezy clears the table before it
  // evaluates anything.
  t.s.inference.dysjunkt.add({"H", 0.9, 0.9});
  t.consult("H");
  EXPECT_TRUE(t.s.inference.dysjunkt.empty());
}

}  // namespace
}  // namespace qorm::backward
