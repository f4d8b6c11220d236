/*
 * Tests the four model-application calls against a scripted test consultation, whose answers feed
 * the dialogs and whose transcript records panes, dialogs and notes. Each test builds a fresh
 * session, seeds models or fixed values, runs one call and checks the value together with what the
 * call left behind: fixed values, applied models, remaining model facts and the transcript. The
 * helpers below build basic models and turn the fixed-value and applied-model tables into
 * space-separated text, so that this state can be compared as plain strings.
 */
#include "explanation/model_application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "inference/chaining_state.h"
#include "inference/nesting.h"
#include "inference/test_session.h"

namespace qorm::explanation {
namespace {

using TestSession = inference::ConsultationTest<Session>;

// Silent models (display semaphore 0) unless a test needs another semaphore.
facts::model_b basic(int no, const std::string& result, const std::string& a, const std::string& op,
                     const std::string& b, const std::string& go_ahead = "No condition",
                     const std::string& cf = "1", int semaphore = 0) {
  // The braces follow the model's member order: number, go-ahead, result, first argument,
  // operator, second argument, semaphore, CF text. This differs from the parameter order, so keep
  // the two in step when either one changes.
  return {no, go_ahead, result, a, op, b, semaphore, cf};
}

// Renders the fixed values in table order as name=value, separated by single spaces. A name keeps
// its own spaces, so " 7 " appears as " 7 =7" and two spaces show up in the expected string.
std::string fixed_values(Session& s) {
  std::string out;
  s.inference.zmienna_ustalona.walk([&](const facts::zmienna_ustalona& z) {
    out += (out.empty() ? "" : " ") + z.name + "=" + store::real_text(z.value);
  });
  return out;
}

// Model numbers in the order they were recorded as applied.
std::string applied_models(Session& s) {
  std::string out;
  s.inference.model_stosowany.walk([&](const facts::model_stosowany& m) {
    out += (out.empty() ? "" : " ") + std::to_string(m.model_no);
  });
  return out;
}

TEST(Oblicz, NumericTextsAreTheirOwnValue) {
  TestSession t;
  // Spaces around the number do not stop it from parsing, but the value is fixed under the text as
  // given, spaces included.
  EXPECT_EQ(*oblicz(t.s, "2.5"), 2.5);
  EXPECT_EQ(*oblicz(t.s, " 7 "), 7.0);
  EXPECT_EQ(fixed_values(t.s), "2.5=2.5  7 =7");
  // A numeric text is never asked, so nothing is written.
  EXPECT_EQ(t.transcript(), "");
}

TEST(Oblicz, AnyOtherVariableIsAskedOnce) {
  TestSession t("arg 3.0\n");
  // "1,5" is no number because a comma is not a decimal point, so it is asked. The second call
  // reads the fixed value, and the transcript holds a single dialog.
  EXPECT_EQ(*oblicz(t.s, "1,5"), 3.0);
  EXPECT_EQ(*oblicz(t.s, "1,5"), 3.0);
  EXPECT_EQ(t.transcript(),
            "pane| Declare value of argument:1,5\n"
            "dialog| Argument value | 1,5 -> arg 3.0\n"
            "pane| 1,5=3\n"
            "pane| \n");
  EXPECT_EQ(fixed_values(t.s), "1,5=3");
  // The answer is also kept as name=typed text, and the dialog's name and value facts are emptied
  // afterwards.
  ASSERT_NE(t.s.dialogs.dane_str.first(), nullptr);
  EXPECT_EQ(t.s.dialogs.dane_str.first()->value, "1,5=3.0");
  EXPECT_TRUE(t.s.dialogs.dane_arg_nazwa.empty());
  EXPECT_TRUE(t.s.dialogs.dane_arg_wartosc.empty());
}

TEST(Oblicz, AnAnswerThatIsNoFiniteNumberIsAskedAgainAtOnce) {
  // The script gives a word, an End request that is declined, an empty answer, nan, -1e400, which
  // overflows, and then 4. Each refusal is noted and the same dialog comes back at once, and only
  // the last answer is fixed.
  TestSession t("arg many\nend no\narg\narg nan\narg -1e400\narg 4\n");
  EXPECT_EQ(*oblicz(t.s, "x"), 4.0);
  const std::string hint =
      "\\nType a number with a point before its decimals, such as 0.5 or -12.25,\\nor press End to "
      "end the program.\n";
  EXPECT_EQ(t.transcript(),
            "pane| Declare value of argument:x\n"
            "dialog| Argument value | x -> arg many\n"
            "note| Answer refused | \"many\" is not a number." +
                hint +
                "dialog| Argument value | x -> end no\n"
                "ask| Attention! | Do you really wich to close the program? -> no\n"
                "note| Answer refused | No answer was given for\\n   x" +
                hint +
                "dialog| Argument value | x -> arg\n"
                "note| Answer refused | Nothing was typed for\\n   x" +
                hint +
                "dialog| Argument value | x -> arg nan\n"
                "note| Answer refused | \"nan\" is not a finite number." +
                hint +
                "dialog| Argument value | x -> arg -1e400\n"
                "note| Answer refused | \"-1e400\" is not a finite number." +
                hint +
                "dialog| Argument value | x -> arg 4\n"
                "pane| x=4\n"
                "pane| \n");
  EXPECT_EQ(fixed_values(t.s), "x=4");
  EXPECT_TRUE(t.s.dialogs.dane_arg_nazwa.empty());
  EXPECT_TRUE(t.s.dialogs.dane_arg_wartosc.empty());
}

TEST(Oblicz, AFixedValueIsNotAskedOrComputed) {
  TestSession t;
  t.s.inference.zmienna_ustalona.add({"x", 1.5});
  t.s.store.model_b.add(basic(1, "x", "2", "+", "2"));
  // A fixed value comes before any model of the variable, so model 1 is never applied.
  EXPECT_EQ(*oblicz(t.s, "x"), 1.5);
  EXPECT_EQ(applied_models(t.s), "");
}

TEST(Oblicz, TheResultOfARelationalModelOnlyHasNoValue) {
  TestSession t;
  // "hot" is the result of a relational model, so it is not asked either; it simply has no value
  // and writes nothing.
  t.s.store.model_b.add(basic(1, "hot", "t", ">", "30", "No condition", "strong"));
  EXPECT_FALSE(oblicz(t.s, "hot").has_value());
  EXPECT_EQ(t.transcript(), "");
}

// Each model differs from an applicable one in a single field: CF 0.5, a textual CF, the
// relational operator "<>", semaphore 2, or the unknown operator "plus". None gives v a value,
// none is recorded and none is removed.
TEST(Oblicz, ModelsThatAreNotApplied) {
  for (const facts::model_b& m :
       {basic(1, "v", "2", "+", "2", "No condition", "0.5"),
        basic(1, "v", "2", "+", "2", "No condition", "strong"),
        basic(1, "v", "2", "<>", "3", "No condition", "1"),
        basic(1, "v", "2", "+", "2", "No condition", "1", 2), basic(1, "v", "2", "plus", "2")}) {
    TestSession t;
    t.s.store.model_b.add(m);
    EXPECT_FALSE(oblicz(t.s, "v").has_value()) << m.op << " " << m.cf << " " << m.semaphore;
    EXPECT_EQ(applied_models(t.s), "");
    EXPECT_EQ(t.s.store.model_b.size(), 1u);
  }
}

// The models are added in reverse kind order, so what picks model 4 is the kind order, basic
// first, and then table order. Model 4 computes 1 - x with x asked as 7, giving -6, and model 5 is
// never reached. The second call reads the fixed value and does not apply the model again.
TEST(Oblicz, TheFirstApplicableModelByKindThenTableOrder) {
  TestSession t("arg 7\n");
  t.s.store.model_poly.add({1, "No condition", "v", "2", {"1"}, {1}, 0, "1"});
  t.s.store.model_lin.add({2, "No condition", "v", {"2"}, {"3"}, 0, "1"});
  t.s.store.model_e.add({3, "No condition", "v", "+", {"1", "2"}, 0, "1"});
  t.s.store.model_b.add(basic(4, "v", "1", "-", "x"));
  t.s.store.model_b.add(basic(5, "v", "10", "*", "10"));
  EXPECT_EQ(*oblicz(t.s, "v"), -6.0);
  EXPECT_EQ(applied_models(t.s), "4");
  EXPECT_EQ(*oblicz(t.s, "v"), -6.0);
  EXPECT_EQ(applied_models(t.s), "4");
}

TEST(Oblicz, QuestionsComeInTheOrderOfTheInputs) {
  TestSession t("arg 0.1\narg 0.2\narg 0.3\n");
  t.s.store.model_e.add({1, "No condition", "v", "+", {"a", "b", "c"}, 0, "1"});
  // The inputs are asked a, b, c, but the sum runs over the reversed list starting from 0. The
  // expected value repeats that exact order because floating-point addition depends on it.
  EXPECT_EQ(*oblicz(t.s, "v"), (0.0 + 0.3 + 0.2) + 0.1);
  EXPECT_EQ(fixed_values(t.s), "a=0.1 b=0.2 c=0.3 v=" + store::real_text((0.0 + 0.3 + 0.2) + 0.1));

  TestSession lin("arg 2\narg 3\narg 5\n");
  // The coefficients k1, k2 are evaluated before the arguments x1, 10, and the result is 2*5 +
  // 3*10 = 40. The numeric text "10" is fixed too.
  lin.s.store.model_lin.add({1, "No condition", "v", {"k1", "k2"}, {"x1", "10"}, 0, "1"});
  EXPECT_EQ(*oblicz(lin.s, "v"), 2.0 * 5.0 + 3.0 * 10.0);
  EXPECT_EQ(fixed_values(lin.s), "k1=2 k2=3 x1=5 10=10 v=40");

  TestSession poly("arg 1\narg 2\narg 3\n");
  // The powers {0, 2} give c0*x^0 + c2*x^2 = 1 + 2*9 = 19, with both coefficients asked before x.
  poly.s.store.model_poly.add({1, "No condition", "v", "x", {"c0", "c2"}, {0, 2}, 0, "1"});
  EXPECT_EQ(*oblicz(poly.s, "v"), 1.0 + 2.0 * 9.0);
  EXPECT_EQ(fixed_values(poly.s), "c0=1 c2=2 x=3 v=19");
}

TEST(Oblicz, ALinearModelWithUnequalListsFailsAfterEvaluatingThemAll) {
  TestSession t;
  // Three coefficients against two arguments: all five numbers are evaluated and fixed before the
  // model fails.
  t.s.store.model_lin.add({1, "No condition", "v", {"1", "2", "3"}, {"4", "5"}, 0, "1"});
  EXPECT_FALSE(oblicz(t.s, "v").has_value());
  EXPECT_EQ(fixed_values(t.s), "1=1 2=2 3=3 4=4 5=5");
}

TEST(Oblicz, GoAheadConditionsOfSeveralModels) {
  TestSession t;
  t.s.store.model_b.add(basic(1, "v", "1", "+", "1", "g"));
  t.s.store.model_b.add(basic(2, "v", "2", "+", "2", "h"));
  // g has CF -0.5, so model 1 is skipped, while h has 0.5, so model 2 gives 2 + 2.
  append(t.s, "g", -0.5);
  append(t.s, "h", 0.5);
  EXPECT_EQ(*oblicz(t.s, "v"), 4.0);

  TestSession u;
  u.s.store.model_b.add(basic(1, "v", "1", "+", "1", "g"));
  u.s.store.model_b.add(basic(2, "v", "2", "+", "2", "h"));
  // With no CF for g or h, neither model applies. Neither one is singular, so nothing is removed
  // or written.
  EXPECT_FALSE(oblicz(u.s, "v").has_value());
  EXPECT_EQ(u.s.store.model_b.size(), 2u);
  EXPECT_EQ(u.transcript(), "");
}

TEST(Oblicz, ASingularModelWhoseGoAheadFailsIsRemovedAndReported) {
  TestSession t("arg 6\n");
  t.s.store.model_b.add(basic(3, "v", "1", "+", "1", "g"));
  // Model 3 is the only model of v and its go-ahead g has no CF, so it is removed and reported.
  // After that v is no model result, and the second call asks for it.
  EXPECT_FALSE(oblicz(t.s, "v").has_value());
  EXPECT_TRUE(t.s.store.model_b.empty());
  EXPECT_NE(t.transcript().find("singular model 3 "), std::string::npos);
  EXPECT_EQ(*oblicz(t.s, "v"), 6.0);
}

TEST(Oblicz, AVariableThatNeedsItselfHasNoValue) {
  TestSession t;
  t.s.store.model_b.add(basic(1, "a", "b", "+", "1"));
  t.s.store.model_b.add(basic(2, "b", "a", "*", "2"));
  // a needs b and b needs a, so both lack a value and no model is recorded.
  EXPECT_FALSE(oblicz(t.s, "a").has_value());
  EXPECT_EQ(applied_models(t.s), "");
}

// An evaluation acts when it fixes a value, asks, explains or removes a model; one that only
// looked up values and CFs comes out the same until one of them is recorded. A message on a
// cycle is written once, so it is no act either.
TEST(Oblicz, TellsWhetherItActed) {
  const struct {
    const char* what;
    std::string answers;
    void (*add)(Session&);
    bool has_value;
    bool acted;
    // Defaults to "v" so that only the numeric case has to name its variable.
    std::string v = "v";
  } cases[] = {
      {"fixed earlier", "",
       [](Session& s) {
         s.inference.zmienna_ustalona.add({"v", 1});
       },
       true, false},
      {"a number", "", [](Session&) {}, true, true, "4"},
      {"asked", "arg 3\n", [](Session&) {}, true, true},
      {"no go-ahead CF yet", "",
       [](Session& s) {
         s.store.model_b.add(basic(1, "v", "1", "+", "1", "g"));
         s.store.model_b.add(basic(2, "v", "2", "+", "2", "h"));
       },
       false, false},
      {"a go-ahead asked", "cf -0.5\n",
       [](Session& s) {
         // Making g askable lets its CF be asked, so the call acts even though v gets no value.
         s.store.lista_warunkow_i_argumentow_dopytywalnych.add({{"g"}});
         s.store.model_b.add(basic(1, "v", "1", "+", "1", "g"));
         s.store.model_b.add(basic(2, "v", "2", "+", "2", "h"));
       },
       false, true},
      {"a model applied", "", [](Session& s) { s.store.model_b.add(basic(1, "v", "1", "+", "1")); },
       true, true},
      {"a singular model removed", "",
       [](Session& s) { s.store.model_b.add(basic(1, "v", "1", "+", "1", "g")); }, false, true},
      {"a cycle", "",
       [](Session& s) {
         s.store.model_b.add(basic(1, "v", "b", "+", "1"));
         s.store.model_b.add(basic(2, "b", "v", "*", "2"));
       },
       false, false},
  };
  for (const auto& c : cases) {
    TestSession t(c.answers);
    c.add(t.s);
    bool acted = false;
    EXPECT_EQ(oblicz(t.s, c.v, acted).has_value(), c.has_value) << c.what;
    EXPECT_EQ(acted, c.acted) << c.what;
    // Every scripted answer must be used, so an unexpected extra question or a missing one also
    // fails the case.
    EXPECT_FALSE(t.answers_left()) << c.what;
  }
}

TEST(WyznaczListe, ValuesInReverseOrderFollowedByTheAccumulator) {
  TestSession t("arg 6\n");
  // {1, 2, 3} followed by the accumulator {9} comes out as {3, 2, 1, 9}.
  EXPECT_EQ(*wyznacz_liste(t.s, {"1", "2", "3"}, {9.0}), (inference::Reals{3.0, 2.0, 1.0, 9.0}));
  // x is asked between 4 and 5: the names are evaluated first to last, while the result is
  // reversed.
  EXPECT_EQ(*wyznacz_liste(t.s, {"4", "x", "5"}), (inference::Reals{5.0, 6.0, 4.0}));
  EXPECT_EQ(fixed_values(t.s), "1=1 2=2 3=3 4=4 x=6 5=5");
}

TEST(ModelValue, ComputesWithoutApplyingOrRecordingTheModel) {
  TestSession t("arg 4\n");
  // The model carries an unset go-ahead g, CF 0.3 and semaphore 7, and it is evaluated anyway: x*2
  // with x asked as 4 gives 8.
  const facts::model_b m = basic(1, "v", "x", "*", "2", "g", "0.3", 7);
  t.s.store.model_b.add(m);
  EXPECT_EQ(*model_value(t.s, m), 8.0);
  // Its inputs are fixed, but v is not, and the model is not recorded as applied.
  EXPECT_EQ(fixed_values(t.s), "x=4 2=2");
  EXPECT_EQ(applied_models(t.s), "");
  // w needs its own result, so the model yields nothing.
  const facts::model_b itself = basic(2, "w", "w", "+", "1");
  t.s.store.model_b.add(itself);
  EXPECT_FALSE(model_value(t.s, itself).has_value());
}

TEST(RemoveModelFact, IgnoresTheSemaphoreAndTheCfText) {
  TestSession t;
  t.s.store.model_b.add(basic(1, "v", "1", "+", "1", "g", "1", 0));
  t.s.store.model_b.add(basic(1, "v", "1", "+", "2", "g", "1", 0));
  // This matches the second fact even though its CF text and semaphore differ.
  EXPECT_TRUE(remove_model_fact(t.s, basic(1, "v", "1", "+", "2", "g", "0.5", 1)));
  // The go-ahead differs ("No condition" against "g"), so nothing matches and the table keeps one
  // fact.
  EXPECT_FALSE(remove_model_fact(t.s, basic(1, "v", "1", "+", "2")));
  ASSERT_EQ(t.s.store.model_b.size(), 1u);
  EXPECT_EQ(t.s.store.model_b.first()->arg2, "1");
}

// v<n> = v<n-1> + 1 down to v0 = 1: far deeper than the thread's stack held when each model
// needed a frame of its own, and at the nesting limit stopped with a message.
TEST(Oblicz, AChainOfModelsIsEvaluatedToTheNestingLimit) {
  // One chain length below the nesting limit and one above it. Model i computes vi as v(i-1) + 1
  // from a fixed v0 = 1, so v(length) is length + 1.
  const int limit = static_cast<int>(inference::kMaxNesting);
  for (const int length : {limit - 1, limit + 1}) {
    TestSession t;
    for (int i = length; i >= 1; --i)
      t.s.store.model_b.add(
          basic(i, "v" + std::to_string(i), "v" + std::to_string(i - 1), "+", "1"));
    t.s.inference.zmienna_ustalona.add({"v0", 1.0});
    const std::optional<double> top = oblicz(t.s, "v" + std::to_string(length));
    // Whether the call succeeds or fails, the nesting count and the stack segments are back to
    // zero.
    EXPECT_EQ(t.s.inference.nesting, 0u);
    EXPECT_EQ(t.s.inference.stack.segments(), 0);
    if (length < limit) {
      EXPECT_EQ(top, length + 1.0);
      continue;
    }
    EXPECT_EQ(top, std::nullopt);
    // Past the limit, the report names v1, the bottom of the chain, in the nesting message.
    const std::vector<std::string> lines = t.report_lines();
    const std::vector<std::string> message{
        "The argument ", "   v1",
        "cannot be evaluated: it lies deeper than " + std::to_string(limit) +
            " nested conditions and arguments.",
        "Shorten the chains of rules and models that lead to it."};
    EXPECT_NE(std::search(lines.begin(), lines.end(), message.begin(), message.end()), lines.end());
  }
}

}  // namespace
}  // namespace qorm::explanation
