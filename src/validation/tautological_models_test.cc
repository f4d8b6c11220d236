// Tests of the tautological-model advice: which models count, and the listing on request.
#include "validation/tautological_models.h"

#include <gtest/gtest.h>

#include "testing/test_session.h"

namespace qorm::validation {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// Builds a basic model numbered `no` whose result is "r" followed by the number. A test can then
// tell which model was recorded from its result name.
facts::model_b basic(int no, const std::string& arg1, const std::string& op,
                     const std::string& arg2) {
  return {no, "No condition", "r" + std::to_string(no), arg1, op, arg2, 1, "1"};
}

TEST(TautologicalModels, WhichBasicModelsAreRecorded) {
  // Each row gives a model's first argument, operation and second argument, and whether the check
  // records it.
  const struct {
    const char* arg1;
    const char* op;
    const char* arg2;
    bool recorded;
  } cases[] = {
      {"x", "+", "0", true},           {"x", "=", "0", true},   {"x", "-", "0.0", true},
      {"x", "-", "-0", true},          {"x", "+", " 0 ", true}, {"x", "*", "1", true},
      {"x", "/", "1.0", true},         {"x", "*", "0", false},  {"x", "-", "1", false},
      {"x", "+", "y", false},          {"5", "+", "0", false},  {"inf", "*", "1", false},
      {" 2 ", "/", "1", false},        {"x", ">", "0", false},  {"x", "max", "0", false},
      {"x", "round_to_N", "0", false}, {"x", "%", "1", false},
  };
  // Each case gets a fresh session, and the single No ends the advice right after its question.
  for (const auto& c : cases) {
    TestSession t("no");
    t.s.store.nazwa_mo.add({"MOcar.AUB"});
    t.s.store.model_b.add(basic(1, c.arg1, c.op, c.arg2));
    // An extended model that adds 0 to x is present in every case and is never recorded, because
    // only basic models are searched.
    t.s.store.model_e.add({2, "No condition", "s", "+", {"x", "0"}, 1, "1"});
    wykrywanie_modeli_tautologicznych(t.s);
    // The streamed arguments and operation name the case that failed.
    ASSERT_EQ(t.s.validation.model_tautologiczny.size(), c.recorded ? 1u : 0u)
        << c.arg1 << ' ' << c.op << ' ' << c.arg2;
    // A recorded case must yield exactly one row carrying the model's number, its "r1" result and
    // the first argument.
    if (c.recorded) {
      const facts::model_tautologiczny& m = *t.s.validation.model_tautologiczny.first();
      EXPECT_EQ(m.no, 1);
      EXPECT_EQ(m.result, "r1");
      EXPECT_EQ(m.argument, c.arg1);
    }
  }
}

// The pane advice, with an empty line from its trailing blank line, followed by the first
// question. Each test appends the answer.
const char* const kAdvice =
    "pane| The model base MOcar.AUB\n"
    "pane| has at least one arithmetical model which equates one variable \n"
    "pane| name to another variable name. Such model is a tautology.\n"
    "pane| \n"
    "ask| Choose: | The Augmented Uncertain Model Base\\n     MOcar.AUB\\nhas at least one "
    "arithmetical model which\\nequates one variable name to another \\nvariable name. Such "
    "model is a tautology.\\n\\nDo you wish to see tautological models?";

// Model 3 multiplies by 1 and stands before model 7, which adds 0: the additions come first.
void load(Session& s) {
  s.store.nazwa_mo.add({"MOcar.AUB"});
  s.store.model_b.add(basic(3, "speed", "*", "1"));
  s.store.model_b.add(basic(7, "load", "+", "0"));
}

// Three yeses answer the advice box, model 7's box and model 3's box. After the last model, the
// pane advice and the note close the check.
TEST(TautologicalModels, YesInEveryBoxListsEveryModelAndEndsWithAdvice) {
  TestSession t("yes\nyes\nyes");
  load(t.s);
  wykrywanie_modeli_tautologicznych(t.s);
  EXPECT_EQ(t.transcript(),
            std::string(kAdvice) + " -> yes\n" +
                "pane| Model 7 is a tautology:  it replaces the variable: 'load'\n"
                "pane| with another variable: 'r7'\n"
                "ask| Tautological Model | Model 7 is a tautology:  it replaces the variable: "
                "\\n     'load'\\nwith another variable:\\n     'r7'\\n\\nDo you wish to see the "
                "next tautological model? -> yes\n"
                "pane| Model 3 is a tautology:  it replaces the variable: 'speed'\n"
                "pane| with another variable: 'r3'\n"
                "ask| Tautological Model | Model 3 is a tautology:  it replaces the variable: "
                "\\n     'speed'\\nwith another variable:\\n     'r3'\\n\\nDo you wish to see the "
                "next tautological model? -> yes\n"
                "pane| In some situations tautological models make the model base more "
                "readable;\n"
                "pane| in other situations they obscure the model base. \n"
                "pane| Then it is advised to remove them.\n"
                "pane| If you wish to delete or correct a tautological model,\n"
                "pane| enter 'Modele Base', choose option\n"
                "pane| 'Model Base Editing' and load the tautological model base.\n"
                "pane| \n"
                "pane| If not, proceed with loading the remaining bases.\n"
                "note| Advice | In some situations tautological models make the model base more "
                "readable;\\nin other situations they obscure the model base.  Then it is advised "
                "to remove them.\\nIf you wish to delete or correct a tautological model, enter "
                "'Modele Base', choose option\\n'Model Base Editing' and remiove  tautological "
                "models. \n");
  EXPECT_EQ(t.report(), "");
  // The advice changes no base, so both models remain.
  EXPECT_EQ(t.s.store.model_b.size(), 2u);
}

TEST(TautologicalModels, NoEndsTheAdviceAtOnce) {
  TestSession t("no");
  load(t.s);
  wykrywanie_modeli_tautologicznych(t.s);
  EXPECT_EQ(t.transcript(), std::string(kAdvice) + " -> no\n");

  // Yes to the advice and No after model 7. Model 3 is never shown, though both models stay
  // recorded.
  TestSession u("yes\nno");
  load(u.s);
  wykrywanie_modeli_tautologicznych(u.s);
  const std::string seen = u.transcript();
  EXPECT_EQ(seen.substr(seen.rfind("? -> ")), "? -> no\n");
  EXPECT_EQ(seen.find("Model 3"), std::string::npos);
  EXPECT_EQ(u.s.validation.model_tautologiczny.size(), 2u);
}

// Adding a variable is no tautology, so nothing is recorded and the transcript stays empty.
TEST(TautologicalModels, NoTautologyWritesNothing) {
  TestSession t;
  t.s.store.nazwa_mo.add({"MOcar.AUB"});
  t.s.store.model_b.add(basic(1, "x", "+", "y"));
  wykrywanie_modeli_tautologicznych(t.s);
  EXPECT_EQ(t.transcript(), "");
}

}  // namespace
}  // namespace qorm::validation
