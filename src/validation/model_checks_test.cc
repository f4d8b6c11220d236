// Tests of the model-base checks: each report, which models each test selects, the CF texts.
#include "validation/model_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "testing/test_session.h"

namespace qorm::validation {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

using Fill = std::function<void(store::Tables&)>;

// Builds a basic model with only the number, operation, second argument and CF varying; the other
// fields are fixed texts and 1.
facts::model_b basic(int no, const std::string& op, const std::string& arg2,
                     const std::string& cf) {
  return {no, "No condition", "r" + std::to_string(no), "x", op, arg2, 1, cf};
}
// Builds an extended model with a fixed three-element list; only the number, operation and CF
// vary.
facts::model_e extended(int no, const std::string& op, const std::string& cf) {
  return {no, "No condition", "r" + std::to_string(no), op, {"a", "b", "c"}, 1, cf};
}

// Runs the eleven checks on a loaded model base filled by `fill`; returns what the user saw.
std::string check(TestSession& t, const Fill& fill) {
  // Marks a model base as loaded and adds side tables so that expect_unloaded can tell which ones
  // an unload clears.
  t.s.store.nazwa_mo.add({"MOcar.AUB"});
  t.s.store.nazwa_mo_pelna.add({"/kb/BASES/MOcar.AUB"});
  t.s.store.argument_known.add({"x", 1});
  t.s.store.m_fact.add({"g", "1"});
  t.s.store.exclusive_models.add({{"g", "h"}});
  // fill runs after this setup, so a case can add to any table before the eleven checks.
  fill(t.s.store);
  check_model_forms(t.s);
  return t.transcript();
}

// After an unload the four model tables, argument_known and nazwa_mo are empty, while m_fact,
// exclusive_models and the full path keep their one row each.
void expect_unloaded(const TestSession& t) {
  const store::Tables& st = t.s.store;
  EXPECT_TRUE(st.model_b.empty() && st.model_e.empty() && st.model_lin.empty() &&
              st.model_poly.empty());
  EXPECT_TRUE(st.argument_known.empty());
  EXPECT_TRUE(st.nazwa_mo.empty());
  EXPECT_EQ(st.m_fact.size(), 1u);
  EXPECT_EQ(st.exclusive_models.size(), 1u);
  EXPECT_EQ(st.nazwa_mo_pelna.size(), 1u);
}

// One faulty model of each report, with everything the user sees and the report text.
TEST(ModelChecks, EachFaultIsReportedWithItsTextsAndUnloadsTheModelBase) {
  // Each case names its fault, fills one faulty model, and gives the whole transcript and the
  // report text; only CF faults write a report, the others leave it empty.
  const struct {
    const char* what;
    Fill fill;
    const char* transcript;
    const char* report;
  } cases[] = {
      {"arithmetic CF", [](store::Tables& st) { st.model_b.add(basic(4, "+", "y", "0.99")); },
       "pane| Arithmetical model 4 has faulty CF.\n"
       "pane| Its CF should be instantiated to 1.\n"
       "pane| Enter 'Uncertain Model Base',\n"
       "pane| choose option 'Model Base editing', \n"
       "pane| load faulty model base and remove error.\n"
       "note| Arithmetical model has faulty CF | Arithmetical model  4 has faulty CF. \\nIts CF "
       "should be instantiated to 1.\\nEnter 'Uncertain Model Base',\\nchoose option 'Model Base "
       "editing',\\nload faulty model base and remove error.\n",
       "Arithmetical model 4 has faulty CF.Its CF should be instantiated to 1.Enter 'Uncertain "
       "Model Base',choose option 'Model Base editing', load faulty model base and remove error."},
      {"linear CF",
       [](store::Tables& st) {
         // Linear model 5 has equal lists, so only its CF X is at fault.
         st.model_lin.add({5, "No condition", "r", {"1"}, {"x"}, 1, "X"});
       },
       "pane| Linear model 5 has faulty CF.\n"
       "pane| Its CF should be instantiated to 1.\n"
       "pane| Enter 'Uncertain Model Base',\n"
       "pane| choose option 'Model Base editing', \n"
       "pane| load faulty model base and remove error.\n"
       "note| Linear model has faulty CF | Linear model  5 has faulty CF. \\nIts CF should be "
       "instantiated to 1.\\nEnter 'Uncertain Model Base',\\nchoose option 'Model Base "
       "editing',\\nload faulty model base and remove error.\n",
       "Linear model 5 has faulty CF.Its CF should be instantiated to 1.Enter 'Uncertain Model "
       "Base',choose option 'Model Base editing', load faulty model base and remove error."},
      {"polynomial CF",
       [](store::Tables& st) {
         // An empty CF does not read as 1.
         st.model_poly.add({6, "No condition", "r", "x", {"1"}, {2}, 1, ""});
       },
       "pane| Polynomial model 6 has faulty CF.\n"
       "pane| Its CF should be instantiated to 1.\n"
       "pane| Enter 'Uncertain Model Base',\n"
       "pane| choose option 'Model Base editing', \n"
       "pane| load faulty model base and remove error.\n"
       "note| Polynomial model has faulty CF | Polynomial model  6 has faulty CF. \\nIts CF "
       "should be instantiated to 1.\\nEnter 'Uncertain Model Base',\\nchoose option 'Model Base "
       "editing',\\nload faulty model base and remove error.\n",
       "Polynomial model 6 has faulty CF.Its CF should be instantiated to 1.Enter 'Uncertain Model "
       "Base',choose option 'Model Base editing', load faulty model base and remove error."},
      {"relational CF", [](store::Tables& st) { st.model_b.add(basic(7, ">", "y", "0.5")); },
       "pane| Relational model 7 has faulty CF.\n"
       "pane| Its CF should be an uninstantiated uncertain string variable,\n"
       "pane| to be instantiated in the course of chaining.\n"
       "pane| Enter 'Uncertain Model Base',\n"
       "pane| choose option 'Model Base editing', \n"
       "pane| load faulty model base and remove error.\n"
       "note| Relational model with  faulty CF | Relational model 7 has faulty CF.\\nIts CF should "
       "be an uninstantiated uncertain  \\nstring variable, to be instantiated in the course "
       "\\nof chaining.\n",
       "Relational model 7 has faulty CF.Its CF should be an uninstantiated uncertain string "
       "variable,to be instantiated in the course of chaining.Enter 'Uncertain Model Base',choose "
       "option 'Model Base editing', load faulty model base and remove error."},
      {"basic operation", [](store::Tables& st) { st.model_b.add(basic(8, "pow", "y", "1")); },
       "pane| Faulty operation/relation pow for model 8.\n"
       "pane| Enter 'Uncertain Model Base',\n"
       "pane| choose option 'Model Base Editing', \n"
       "pane| load faulty model base and remove error.\n"
       "note| Faulty operation/relation | Faulty operation/relation pow\\nfor model 8.\\n\\nEnter "
       "'Uncertain Model Base', choose option\\n'Model Base Editing', load faulty model "
       "base\\nand remove error.\n",
       ""},
      {"extended operation", [](store::Tables& st) { st.model_e.add(extended(9, "max", "1")); },
       "pane| Faulty operation/relation max for model 9.\n"
       "pane| Enter 'Uncertain Model Base',\n"
       "pane| choose option 'Model Base Editing', \n"
       "pane| load faulty model base and remove error.\n"
       "note| Faulty operation/relation | Faulty operation/relation max\\nfor model 9.\\nEnter "
       "'Uncertain Model Base', choose option\\n'Model Base Editing',load faulty model "
       "base\\nand remove error.\n",
       ""},
      {"linear lists",
       [](store::Tables& st) {
         // Three coefficients against two variables.
         st.model_lin.add({10, "No condition", "r", {"1", "2", "3"}, {"x", "y"}, 1, "1"});
       },
       "pane| The linear model 10 has list of coefficients and list of variables\n"
       "pane| of different length.\n"
       "pane| Enter 'Uncertain Model Base',\n"
       "pane| choose option 'Model Base Editing', \n"
       "pane| load faulty model base and remove error.\n"
       "note| Lists of different length | The linear model 10\\nhas list of coefficients and "
       "list of variables\\nof different length. Enter 'Model Base',\\nchoose option 'Model Base "
       "Editing',\\nload faulty model base and remove error.\n",
       ""},
      {"polynomial lists",
       [](store::Tables& st) {
         // Three coefficients against two powers; the note title differs from the linear one.
         st.model_poly.add({11, "No condition", "r", "x", {"1", "2", "3"}, {0, 1}, 1, "1"});
       },
       "pane| The polynomial model 11 has list of coefficients and list of powers\n"
       "pane| of different length.\n"
       "pane| Enter 'Model Base',\n"
       "pane| choose option 'Model Base Editing', \n"
       "pane| load faulty model base and remove error.\n"
       "note| Attention error! | The polynomial model 11\\nhas list of coefficients and list of "
       "powers\\nof different length. Enter 'Model Base',\\nchoose option 'Model Base Editing', "
       "\\nload faulty model base and remove error.\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession t;
    EXPECT_EQ(check(t, c.fill), c.transcript);
    EXPECT_EQ(t.report(), c.report);
    // Every fault, of whatever kind, must also unload the model base.
    expect_unloaded(t);
  }
}

// Which models each CF test selects, and which CF texts pass: a basic ('b') or extended ('e')
// model and the start of the first line reported, or "" when the model base passes.
TEST(ModelChecks, SelectionAndCfTexts) {
  // table selects model_b ('b') or model_e ('e'); reported is the start of the first pane line, or
  // empty when the base must pass.
  const struct {
    char table;
    const char* op;
    const char* arg2;
    const char* cf;
    const char* reported;
  } cases[] = {
      // Arithmetic CF texts.
      {'b', "+", "y", "1", ""},
      {'b', "+", "y", "1.0", ""},
      {'b', "+", "y", "+1", ""},
      {'b', "+", "y", "1E0", ""},
      {'b', "+", "y", " 1 ", ""},
      {'b', "+", "y", "1.001", "Arithmetical model 1"},
      {'b', "+", "y", "-1", "Arithmetical model 1"},
      {'b', "+", "y", "0", "Arithmetical model 1"},
      {'b', "+", "y", "1,0", "Arithmetical model 1"},
      {'b', "+", "y", "NAN", "Arithmetical model 1"},
      // Relational CF texts.
      {'b', "<>", "y", "CF1", ""},
      {'b', "<>", "y", "", ""},
      {'b', "<>", "y", "   ", ""},
      {'b', "<>", "y", "1", "Relational model 1"},
      {'b', "<>", "y", "1E3", "Relational model 1"},
      {'b', "<>", "y", ".5", "Relational model 1"},
      {'b', "<>", "y", "inf", "Relational model 1"},
      {'b', "<>", "y", "NaN", "Relational model 1"},
      {'b', "<>", "y", "0,5", "Relational model 1"},
      {'b', "<>", "y", "a,b", "Relational model 1"},
      // Unary operations are tested only with the second argument "0".
      {'b', "sqrt", "0", "0.8", "Arithmetical model 1"},
      {'b', "sqrt", "1", "0.8", ""},
      {'b', "round_to_N", "0", "0.5", "Arithmetical model 1"},
      {'b', "round_to_N", "2", "0.5", ""},
      {'b', "=", "0.0", "X", ""},
      {'b', "A^N", "3", "2", "Arithmetical model 1"},
      // An unknown operation gets no CF test; the operation test reports it.
      {'b', "pow", "0", "0.3", "Faulty operation/relation pow"},
      {'b', "MAX", "y", "1", "Faulty operation/relation MAX"},
      // Extended models.
      {'e', "max_list", "", "1", ""},
      {'e', "min_list", "", "X", "Arithmetical model 1"},
      {'e', "<=,<=", "", "CF", ""},
      {'e', "<,<", "", "1", "Relational model 1"},
      {'e', ">", "", "CF", "Faulty operation/relation >"},
  };
  // Rows show selection: round_to_N is selected only with second argument 0, A^N with 3 is taken
  // as a two-argument operation, MAX is unknown because names are case-sensitive, and > is not an
  // extended relation.
  for (const auto& c : cases) {
    TestSession t;
    const std::string seen = check(t, [&](store::Tables& st) {
      if (c.table == 'b')
        st.model_b.add(basic(1, c.op, c.arg2, c.cf));
      else
        st.model_e.add(extended(1, c.op, c.cf));
    });
    // An expected start of Arithmetical model 1 becomes "pane| Arithmetical model 1", compared
    // with the same number of characters at the front of the transcript.
    const std::string expected = *c.reported ? std::string("pane| ") + c.reported : "";
    EXPECT_EQ(seen.substr(0, expected.size()), expected) << c.op << " " << c.cf;
    // Guards the empty case, where a prefix of length zero would match any transcript.
    EXPECT_EQ(seen.empty(), expected.empty()) << seen;
  }
}

TEST(ModelChecks, TwoEmptyListsAreOfEqualLength) {
  TestSession t;
  EXPECT_EQ(check(t,
                  [](store::Tables& st) {
                    // Zero coefficients and zero variables, or zero powers, count as equal
                    // lengths, so neither list test reports.
                    st.model_lin.add({5, "No condition", "r", {}, {}, 1, "1"});
                    st.model_poly.add({6, "No condition", "p", "x", {}, {}, 1, "1"});
                  }),
            "");
}

TEST(ModelChecks, OnlyTheFirstFaultInCheckOrderIsReported) {
  TestSession t;
  const std::string seen = check(t, [](store::Tables& st) {
    // Model 1 is first in model_b but its fault is found only by the eighth check, so the CF check
    // of extended model 3, which runs first, reports.
    st.model_b.add(basic(1, "pow", "y", "1"));    // operation fault: check 8
    st.model_b.add(basic(2, "A^N", "0", "0.5"));  // CF fault found by check 2 and check 3
    st.model_e.add(extended(3, "*", "2"));        // CF fault: check 1
    // One coefficient and no variables, a list fault never reached after the unload.
    st.model_lin.add({4, "No condition", "r", {"1"}, {}, 1, "1"});
  });
  // Only model 3 is named in the first line.
  EXPECT_EQ(seen.substr(0, seen.find('\n')), "pane| Arithmetical model 3 has faulty CF.");
  // Six newlines: five pane lines of the CF report and one note line; a second report would add
  // more.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), '\n'), 6) << seen;  // five lines and a note
  expect_unloaded(t);

  // "A^N" with the second argument "0" is selected by two CF checks but reported once.
  TestSession u;
  // With A^N and 0 alone, the second CF check finds the base already unloaded.
  const std::string once =
      check(u, [](store::Tables& st) { st.model_b.add(basic(2, "A^N", "0", "0.5")); });
  EXPECT_EQ(std::count(once.begin(), once.end(), '\n'), 6) << once;
}

TEST(ModelChecks, ModelBaseWithoutModelsWritesNothing) {
  TestSession t;
  // With no models, no check reports and nothing is unloaded: the name and argument_known stay.
  EXPECT_EQ(check(t, [](store::Tables&) {}), "");
  EXPECT_EQ(t.s.store.nazwa_mo.size(), 1u);
  EXPECT_EQ(t.s.store.argument_known.size(), 1u);
}

}  // namespace
}  // namespace qorm::validation
