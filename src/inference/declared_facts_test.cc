#include "inference/declared_facts.h"

#include <gtest/gtest.h>

#include "inference/chaining_state.h"
#include "inference/test_session.h"

namespace qorm::inference {
namespace {

// The engines record a declared fact before its completion runs.
bool declare(TestSession& t, const std::string& x, double v) {
  append(t.s, x, v);
  return uzupelnienie_wykluczajacych(t.s, x, v);
}

TEST(UzupelnienieWykluczajacych, ExactConstraints) {
  const struct {
    facts::Strings constraint;
    std::vector<std::pair<std::string, double>> before;
    double v;
    bool ok;
    const char* store;
  } cases[] = {
      {{"a", "b"}, {}, 1.0, true, "a=1 b=-1"},
      {{"a", "b"}, {}, -1.0, true, "a=-1 b=1"},
      {{"a", "b", "c"}, {{"c", -1.0}}, 1.0, true, "c=-1 a=1 b=-1 nb=1"},
      {{"a", "b", "c", "d"}, {{"b", 1.0}}, -1.0, true, "b=1 a=-1 c=-1 nc=1 d=-1 nd=1"},
      {{"a", "b", "c"}, {{"b", 0.3}, {"c", -1.0}}, -1.0, false, "b=0.3 c=-1 a=-1"},
      {{"a", "b", "c"}, {{"b", 1.0}}, -1.0, true, "b=1 a=-1 c=-1 nc=1"},
      {{"a", "b", "c"}, {{"b", 1.0}, {"c", 0.2}}, -1.0, false, "b=1 c=0.2 a=-1"},
      {{"a", "b", "c"}, {}, -1.0, false, "a=-1"},
  };
  for (const auto& c : cases) {
    TestSession t;
    t.s.store.constraint.add({1, c.constraint});
    for (const auto& [name, cf] : c.before) append(t.s, name, cf);
    EXPECT_EQ(declare(t, "a", c.v), c.ok) << c.store;
    EXPECT_EQ(t.store(), c.store);
    EXPECT_TRUE(t.s.inference.lista_bez_warunku.empty());
  }
}

TEST(UzupelnienieWykluczajacych, UncertainConstraintAsksOnlyTheMembersWithoutCf) {
  TestSession t("cf 0.1\n");
  t.s.store.constraint_u.add({1, {"a", "b", "c"}});
  append(t.s, "b", 0.2);
  EXPECT_TRUE(declare(t, "a", 0.4));
  EXPECT_EQ(t.store(), "b=0.2 a=0.4 c=0.1");
  EXPECT_NE(t.transcript().find("dialog| Declare CF value | c -> cf 0.1"), std::string::npos);
}

TEST(UzupelnienieWykluczajacych, OutsideEveryConstraintOnlyTheNegation) {
  TestSession t;
  append(t.s, "na", -0.4);
  EXPECT_TRUE(declare(t, "a", 0.4));
  EXPECT_EQ(t.store(), "na=-0.4 a=0.4 na=-0.4");
  EXPECT_FALSE(uzupelnienie_wykluczajacych(t.s, "z", 1.5));
}

// A name first recorded as the negation of another declaration stands at that CF; a completion
// then appends a row at its own declared CF. Forward chaining reads the resultant and completes
// nothing more; backward chaining finds the row and completes the name's constraints too.
TEST(SeedWorkingMemory, ANameStandsAtItsDeclaredCfAsEachEngineReadsIt) {
  const struct {
    StandsAtDeclaredCf stands;
    const char* store;
  } cases[] = {
      {StandsAtDeclaredCf::kResultant, "p=1 np=-1 nq=0.3 q=-0.3 q=-1 q=-0.3"},
      {StandsAtDeclaredCf::kAnyRow, "p=1 np=-1 nq=0.3 q=-0.3 q=-1 q=-0.3 nq=1"},
  };
  for (const auto& c : cases) {
    TestSession t;
    t.s.store.constraint.add({1, {"p", "q"}});
    t.s.store.fact.add({"p", "1"});
    t.s.store.fact.add({"nq", "0.3"});
    t.s.store.fact.add({"q", "-1"});
    seed_working_memory(t.s, c.stands);
    EXPECT_EQ(t.store(), c.store);
  }
}

}  // namespace
}  // namespace qorm::inference
