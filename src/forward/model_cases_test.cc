// The arithmetic and relational models in forward chaining.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "forward/agenda.h"
#include "forward/arithmetic_cases.h"
#include "forward/test_session.h"

namespace qorm::forward {
namespace {

std::string fixed_values(Session& s) {
  std::string out;
  s.inference.zmienna_ustalona.walk([&](const facts::zmienna_ustalona& z) {
    out += (out.empty() ? "" : " ") + z.name + "=" + store::real_text(z.value);
  });
  return out;
}

TEST(ArithmeticModels, ABasicModelAsksItsArgumentAndFixesItsResult) {
  TestSession t("arg 2\nno");
  t.s.store.model_b.add({1, "No condition", "y", "a", "+", "3", 0, "1"});
  EXPECT_TRUE(t.run());
  EXPECT_EQ(fixed_values(t.s), "a=2 3=3 y=5");
  EXPECT_TRUE(t.s.inference.model_stosowany.first_with(1));
}

TEST(ArithmeticModels, OnlyTheFirstOfTwoModelsOfOneResult) {
  TestSession t("cf 0.8\nno");
  t.s.store.lista_warunkow_i_argumentow_dopytywalnych.add({{"g"}});
  t.s.store.model_b.add({1, "No condition", "y", "2", "*", "3", 0, "1"});
  t.s.store.model_b.add({2, "g", "y", "1", "+", "1", 0, "1"});
  EXPECT_TRUE(t.run());
  // The second one's go-ahead condition is asked all the same.
  EXPECT_EQ(fixed_values(t.s), "2=2 3=3 y=6");
  EXPECT_EQ(t.resultant("g"), "0.8");
}

TEST(ArithmeticModels, EachKindComputesItsValue) {
  const struct {
    std::string answers;
    void (*add)(Session&);
    std::string fixed;
  } cases[] = {
      {"arg 1\narg 7\narg 4\nno",
       [](Session& s) {
         s.store.model_e.add({1, "No condition", "m", "max_list", {"a", "b", "c"}, 0, "1"});
       },
       "a=1 b=7 c=4 m=7"},
      {"arg 5\narg 3\narg 2\nno",
       [](Session& s) {
         s.store.model_lin.add({1, "No condition", "v", {"2", "k"}, {"x", "y"}, 0, "1.0"});
       },
       "2=2 k=5 x=3 y=2 v=16"},
      {"no",
       [](Session& s) {
         s.store.argument_known.add({"x", 3});
         s.store.model_poly.add({1, "No condition", "p", "x", {"1", "0", "2"}, {0, 1, 2}, 0, "1 "});
       },
       "x=3 1=1 0=0 2=2 p=19"},
      // A CF other than 1, and a relation, are never applied by the arithmetic cases: only the
      // relational case evaluates the interval's arguments, and y gets no value.
      {"no",
       [](Session& s) {
         s.store.model_b.add({1, "No condition", "y", "1", "+", "1", 0, "0.9"});
         s.store.model_e.add({2, "No condition", "y", "<,<", {"1", "2", "3"}, 0, "1"});
       },
       "1=1 2=2 3=3"},
      // Models without terms compute nothing: neither is shown or applied, so y has no value
      // and z none.
      {"no",
       [](Session& s) {
         s.store.model_lin.add({1, "No condition", "y", {}, {}, 1, "1"});
         s.store.model_poly.add({2, "No condition", "y", "x", {}, {}, 1, "1"});
         s.store.model_b.add({3, "No condition", "z", "y", "+", "1", 0, "1"});
       },
       ""},
  };
  for (const auto& c : cases) {
    TestSession t(c.answers);
    c.add(t.s);
    EXPECT_TRUE(t.run());
    EXPECT_EQ(fixed_values(t.s), c.fixed);
    EXPECT_FALSE(t.answers_left());
  }
}

TEST(ArithmeticModels, ANegativeGoAheadConditionNeverApplies) {
  TestSession t("no");
  t.s.store.m_fact.add({"g", "0"});
  t.s.store.model_b.add({1, "g", "y", "1", "+", "1", 0, "1"});
  EXPECT_TRUE(t.run());
  EXPECT_EQ(fixed_values(t.s), "");
}

TEST(RelationalModels, TheRelationDecidesWhichConclusionTheUserDeclares) {
  const struct {
    std::string t_value, declared, store;
  } cases[] = {
      {"35", "0.8", "No condition=1 hot=0.8 nhot=-0.8"},
      {"25", "0.6", "No condition=1 nhot=0.6 hot=-0.6"},
  };
  for (const auto& c : cases) {
    TestSession t("arg " + c.t_value + "\ncf " + c.declared + "\nno");
    t.s.store.model_b.add({7, "No condition", "hot", "t", ">", "30", 1, "cf_hot"});
    EXPECT_TRUE(t.run());
    EXPECT_EQ(t.store(), c.store);
    EXPECT_TRUE(t.s.inference.model_stosowany.first_with(7));
    const std::string seen = t.transcript();
    EXPECT_NE(seen.find(c.t_value == "35" ? "dialog| Declare CF value | hot -> cf 0.8"
                                          : "dialog| Declare CF value | nhot -> cf 0.6"),
              std::string::npos)
        << seen;
  }
}

TEST(RelationalModels, IntervalRelationsAndTheirBounds) {
  const struct {
    std::string relation, x, holds;
  } cases[] = {
      {"<=,<", "0", "0.5"}, {"<=,<", "10", "-0.5"}, {"<,<=", "0", "-0.5"}, {"<,<=", "10", "0.5"}};
  for (const auto& c : cases) {
    TestSession t("arg " + c.x + "\ncf 0.5\nno");
    t.s.store.model_e.add({3, "No condition", "in", c.relation, {"0", "x", "10"}, 0, "cf_in"});
    EXPECT_TRUE(t.run());
    EXPECT_EQ(t.resultant("in"), c.holds) << c.relation << " " << c.x;
  }
}

TEST(RelationalModels, ARuleWaitsForTheModelOfItsCondition) {
  TestSession t("arg 35\ncf 0.8\nno");
  t.askable({"hot"});
  t.s.store.model_b.add({7, "No condition", "hot", "t", ">", "30", 0, "cf_hot"});
  t.rule(1, "fan_on", {"hot"}, "0.5");
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.resultant("fan_on"), "0.4");
}

TEST(RelationalModels, AConclusionWithACfIsNeverApplied) {
  TestSession t("no");
  t.s.store.fact.add({"hot", "0.2"});
  t.s.store.model_b.add({7, "No condition", "hot", "t", ">", "30", 0, "cf_hot"});
  t.s.store.model_e.add({8, "No condition", "hot", "<,<", {"1", "t", "3"}, 0, "cf_hot"});
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.resultant("hot"), "0.2");
  EXPECT_TRUE(t.s.inference.model_stosowany.empty());
  EXPECT_EQ(t.transcript().find("Declare"), std::string::npos);
}

// A model whose attempt failed without any effect is tried again only once a name it looked up
// gets a new resultant or value; one whose attempt asked a question stays a candidate.
TEST(ModelAgenda, AModelWaitsForWhatItLookedUp) {
  TestSession t("cf 2\ncf -0.5\n");
  t.s.store.lista_warunkow_i_argumentow_dopytywalnych.add({{"q"}});
  t.s.store.model_b.add({1, "g", "y", "2", "*", "3", 0, "1"});
  t.s.store.model_b.add({2, "q", "z", "2", "+", "3", 0, "1"});
  inference::append(t.s, "No condition", 1.0);
  build_agenda(t.s);
  const auto& candidates = t.s.forward.model_candidates[kBasicModel];

  EXPECT_FALSE(apply_basic_model(t.s));
  EXPECT_EQ(candidates, (std::set<std::size_t>{1}));
  EXPECT_EQ(t.s.forward.models_waiting.count("g"), 1u);
  wake(t.s);
  EXPECT_EQ(candidates, (std::set<std::size_t>{1}));

  inference::append(t.s, "g", 0.5);
  wake(t.s);
  EXPECT_EQ(candidates, (std::set<std::size_t>{0, 1}));
  EXPECT_TRUE(apply_basic_model(t.s));
  EXPECT_EQ(fixed_values(t.s), "2=2 3=3 y=6");
  EXPECT_EQ(candidates, (std::set<std::size_t>{1}));
}

// The agenda decides from what the attempt says it did, not from what it can see changed: an
// attempt whose only act is one no table records (here a line in the message pane) keeps its
// model a candidate, and an idle one parks it on the names it looked up until one is resolved.
TEST(ModelAgenda, TheAttemptsOwnAccountDecides) {
  const struct {
    Attempt did;
    bool applied;
    int tries_before_resolved;  // of three calls
    int tries_after_resolved;   // of one more call after "a" is resolved
  } cases[] = {
      {Attempt::kApplied, true, 1, 0},
      {Attempt::kActed, false, 3, 1},
      {Attempt::kIdle, false, 1, 1},
  };
  for (const auto& c : cases) {
    TestSession t;
    t.s.store.model_b.add({1, "No condition", "y", "a", "+", "1", 0, "1"});
    inference::append(t.s, "No condition", 1.0);
    build_agenda(t.s);
    int tries = 0;
    const auto attempt = [&](std::size_t) {
      ++tries;
      inference::resultant(t.s, "a");
      t.s.port.pane_write("tried\n");
      return c.did;
    };
    EXPECT_EQ(apply_first_model(t.s, kBasicModel, attempt), c.applied);
    for (int call = 0; call < 2; ++call) {
      wake(t.s);
      apply_first_model(t.s, kBasicModel, attempt);
    }
    EXPECT_EQ(tries, c.tries_before_resolved) << static_cast<int>(c.did);
    inference::append(t.s, "a", 0.5);
    wake(t.s);
    apply_first_model(t.s, kBasicModel, attempt);
    EXPECT_EQ(tries, c.tries_before_resolved + c.tries_after_resolved) << static_cast<int>(c.did);
  }
}

// An idle model waits under every name its attempt looked up, not only the first: resolving only
// the last of two or three names, by a resultant or by a value, brings it back.
TEST(ModelAgenda, AModelWakesOnTheLastNameItLookedUp) {
  const struct {
    std::vector<std::string> looked_up;  // all but the last for a resultant
    bool last_gets_a_value;
  } cases[] = {
      {{"a", "b"}, false},
      {{"a", "b"}, true},
      {{"a", "b", "c"}, false},
      {{"a", "b", "c"}, true},
  };
  for (const auto& c : cases) {
    TestSession t;
    t.s.store.model_b.add({1, "No condition", "y", "a", "+", "1", 0, "1"});
    inference::append(t.s, "No condition", 1.0);
    build_agenda(t.s);
    const auto& candidates = t.s.forward.model_candidates[kBasicModel];
    const auto attempt = [&](std::size_t) {
      for (std::size_t i = 0; i + 1 < c.looked_up.size(); ++i)
        inference::resultant(t.s, c.looked_up[i]);
      if (c.last_gets_a_value)
        inference::fixed_value(t.s, c.looked_up.back());
      else
        inference::resultant(t.s, c.looked_up.back());
      return Attempt::kIdle;
    };
    EXPECT_FALSE(apply_first_model(t.s, kBasicModel, attempt));
    inference::append(t.s, "other", 0.5);
    wake(t.s);
    EXPECT_TRUE(candidates.empty());

    const std::string& last = c.looked_up.back();
    if (c.last_gets_a_value)
      t.s.inference.zmienna_ustalona.add({last, 4});
    else
      inference::append(t.s, last, 0.5);
    wake(t.s);
    EXPECT_EQ(candidates, (std::set<std::size_t>{0}))
        << c.looked_up.size() << " names, " << (c.last_gets_a_value ? "value" : "resultant");
  }
}

// A relational model whose argument has two models, neither able to go ahead yet, looks up its
// conclusion, the argument and both go-ahead conditions; the argument's value, fixed passes
// later, brings it back, and its conclusion gets the CF the user declares.
TEST(ModelAgenda, ARelationalModelWaitsForItsArgumentsModels) {
  TestSession t("arg 2\ncf 0.8\ncf 0.7\nno");
  t.rule(1, "g", {"cold"}, "1");
  t.s.store.model_b.add({1, "g", "t", "40", "+", "0", 0, "1"});
  t.s.store.model_b.add({2, "h", "t", "10", "+", "0", 0, "1"});
  // Its bound is known from the start: a value first fixed while the case of a false relation
  // tries the model would count there as if the relation held.
  t.s.store.argument_known.add({"limit", 30});
  t.s.store.model_b.add({7, "No condition", "hot", "t", ">", "limit", 0, "cf_hot"});
  t.s.store.model_b.add({8, "No condition", "cold", "u", "<", "5", 0, "cf_cold"});
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.resultant("g"), "0.8");
  EXPECT_EQ(fixed_values(t.s), "limit=30 u=2 5=5 40=40 0=0 t=40");
  EXPECT_EQ(t.resultant("hot"), "0.7");
  EXPECT_FALSE(t.answers_left());
}

// An idle attempt that looked nothing up leaves its model out for good.
TEST(ModelAgenda, AnIdleAttemptWithoutLookUpsIsNotTriedAgain) {
  TestSession t;
  t.s.store.model_b.add({1, "No condition", "y", "a", "+", "1", 0, "1"});
  inference::append(t.s, "No condition", 1.0);
  build_agenda(t.s);
  EXPECT_FALSE(apply_first_model(t.s, kBasicModel, [](std::size_t) { return Attempt::kIdle; }));
  EXPECT_TRUE(t.s.forward.model_candidates[kBasicModel].empty());
  EXPECT_TRUE(t.s.forward.models_waiting.empty());
}

}  // namespace
}  // namespace qorm::forward
