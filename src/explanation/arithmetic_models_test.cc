/*
 * Tests the four arithmetic model explanations against a TestSession, checking the lines written
 * to the pane, each step dialog shown and the dialog lines left waiting. Each test fills one or
 * more model tables, calls one explanation and compares the exact texts, blanks included, since
 * the window and dialog copies differ in blanks. The cases cover both basic formula forms,
 * extended list operations, linear and polynomial terms, mismatched or empty term lists, silent
 * semaphore-0 models and failing lookups, with the line ends each kind writes before its search.
 */
#include "explanation/arithmetic_models.h"

#include <gtest/gtest.h>

#include "explanation/test_session.h"

namespace qorm::explanation {
namespace {

// A basic model numbered 3 for result "y" with first argument "x", shown (semaphore 1) and with CF
// "1" unless a case asks otherwise.
facts::model_b basic(const std::string& op, const std::string& arg2, int semaphore = 1,
                     const std::string& cf = "1") {
  return {3, "No condition", "y", "x", op, arg2, semaphore, cf};
}

// "sqrt" computes and "0" reads as zero, so the one-argument form is taken. The window opens with
// the line end written before the lookup and closes with an empty line from the final line end.
// "sqrt  x" has two blanks: testpisz writes "sqrt " and the formula adds " x".
TEST(BasicArithmeticExplanation, UnaryModelInWindowReportAndDialog) {
  TestSession t;
  t.s.store.model_b.add(basic("sqrt", "0"));
  ASSERT_TRUE(wyjasnienie_model_matematyczny(t.s, 3, "y", 2.0));
  const Lines window = {"",
                        "The basic arithmetical model 3 is resolved.",
                        "The model states: if the go_ahead condition ",
                        "    No condition",
                        "is resolved, then with CF = 1 ",
                        "    y = sqrt  x",
                        "It follows that: ",
                        "    y = 2",
                        ""};
  const Dialog dialog = {
      "Basic arithmetical model explanation",
      {"The basic arithmetical model 3 is resolved.", "The model states: if the go_ahead condition",
       "    No condition", "is resolved, then with CF = 1", "    y = sqrt  x",
       "It follows that: ", "    y = 2"}};
  t.expect_written_and_shown(window, dialog);
  // The test expects the step dialog to leave the pending lines and the heading empty once shown.
  EXPECT_TRUE(t.s.dialogs.dane_str.empty());
  EXPECT_TRUE(t.s.dialogs.tytul.empty());
}

// Argument two reading as zero picks the form. " 0.0E5 " reads as zero despite blanks and
// exponent, so "abs" is unary. "0,0" does not read as zero, so "-" takes the two-argument form
// with "0,0" shown as typed. "=" writes no operator, which gives "y =  x". The two-argument form
// has a second line end and no trailing blank on the states line.
TEST(BasicArithmeticExplanation, FormulaFormDependsOnArgumentTwoReadingAsZero) {
  struct Case {
    std::string op, arg2;
    double value;
    std::size_t leading_line_ends;
    std::string states, formula, result;
  };
  const std::string states = "The model states: if the go_ahead condition";
  const Case cases[] = {
      {"=", "0", 0.25, 1, states + " ", "    y =  x", "    y = 0.25"},
      {"+", "0", -1.0, 1, states + " ", "    y = +  x", "    y = -1"},
      {"abs", " 0.0E5 ", 7.5, 1, states + " ", "    y = abs  x", "    y = 7.5"},
      {"*", "z", 6.0, 2, states, "    y = x * z", "    y = 6"},
      {"-", "0,0", 1.0, 2, states, "    y = x - 0,0", "    y = 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op + " " + c.arg2);
    TestSession t;
    t.s.store.model_b.add(basic(c.op, c.arg2));
    ASSERT_TRUE(wyjasnienie_model_matematyczny(t.s, 3, "y", c.value));
    const Lines pane = t.pane();
    // Eight lines follow the leading line ends: seven explanation lines and the empty line of the
    // closing line end.
    ASSERT_EQ(pane.size(), 8 + c.leading_line_ends);
    EXPECT_EQ(Lines(pane.begin(), pane.begin() + c.leading_line_ends),
              Lines(c.leading_line_ends, ""));
    const std::size_t first = c.leading_line_ends;
    EXPECT_EQ(pane[first + 1], c.states);
    EXPECT_EQ(pane[first + 4], c.formula);
    EXPECT_EQ(pane[first + 6], c.result);
    const std::vector<Dialog> dialogs = t.dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].lines[4], c.formula);
    EXPECT_EQ(dialogs[0].lines[6], c.result);
  }
}

// Every argument but the last gets its own line ending in the operator. The dialog copy indents by
// seven blanks instead of six and uses the extended frame's dialog texts, with their trailing
// blanks and "It follows:".
TEST(ExtendedArithmeticExplanation, OneLinePerArgument) {
  TestSession t;
  t.s.store.model_e.add({4, "warm", "sum", "+", {"a", "b", "c"}, 1, "1.0"});
  ASSERT_TRUE(wyjasnienie_model_matematyczny_2(t.s, 4, "sum", 6.0));
  const Lines window = {"",
                        "The extended arithmetical model 4 is resolved.",
                        "The model states: if the go_ahead condition",
                        "    warm",
                        "is resolved, then with CF = 1",
                        "    sum = ",
                        "      a  +",
                        "      b  +",
                        "      c",
                        "It follows that: ",
                        "    sum = 6",
                        ""};
  const Dialog dialog = {
      "Extended arithmetical model explanation",
      {"The extended arithmetical model 4 is resolved.",
       "The model states: if the go_ahead condition ", "    warm", "is resolved, then with CF = 1 ",
       "    sum = ", "       a  +", "       b  +", "       c", "It follows:", "    sum = 6"}};
  t.expect_written_and_shown(window, dialog);
}

// "min_list" and "max_list" with no argument, or with two or more, name the operation once. The
// dialog shows the arguments as a quoted list, with quotes and backslashes escaped. A single
// argument is written alone, whatever the operation.
TEST(ExtendedArithmeticExplanation, ListOperationsAndSingleArguments) {
  struct Case {
    std::string op;
    Lines args;
    Lines formula;
    std::string dialog_formula;
  };
  const Case cases[] = {
      {"max_list",
       {"a", "b"},
       {"      max_list     a", "   b", ""},
       "       max_list  [\"a\",\"b\"]"},
      {"min_list", {}, {"      min_list  "}, "       min_list  []"},
      {"min_list", {"a"}, {"      a"}, "       a"},
      {"*", {"w"}, {"      w"}, "       w"},
      {"max_list",
       {"say \"hi\"", "c:\\t"},
       {"      max_list     say \"hi\"", "   c:\\t", ""},
       "       max_list  [\"say \\\"hi\\\"\",\"c:\\\\t\"]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op + " over " + std::to_string(c.args.size()));
    TestSession t;
    t.s.store.model_e.add({4, "No condition", "m", c.op, c.args, 1, "1"});
    ASSERT_TRUE(wyjasnienie_model_matematyczny_2(t.s, 4, "m", 1.0));
    const Lines pane = t.pane();
    // Six lines come before the formula (line end, head, states, condition, CF line, "    m = ")
    // and three after it.
    ASSERT_EQ(pane.size(), 6 + c.formula.size() + 3);
    EXPECT_EQ(Lines(pane.begin() + 6, pane.begin() + 6 + c.formula.size()), c.formula);
    const std::vector<Dialog> dialogs = t.dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_EQ(dialogs[0].lines.size(), 8u);
    EXPECT_EQ(dialogs[0].lines[5], c.dialog_formula);
  }
}

// "+" over no arguments fails after the five head lines. Their dialog copies stay waiting, because
// no dialog is shown.
TEST(ExtendedArithmeticExplanation, EmptyArgumentListFailsAfterTheHead) {
  TestSession t;
  t.s.store.model_e.add({4, "No condition", "m", "+", {}, 1, "1"});
  EXPECT_FALSE(wyjasnienie_model_matematyczny_2(t.s, 4, "m", 0.0));
  EXPECT_EQ(t.pane().size(), 6u);
  EXPECT_TRUE(t.dialogs().empty());
  EXPECT_EQ(t.waiting_lines().size(), 5u);
}

// No line end opens the linear explanation, because it searches before writing anything.
TEST(LinearArithmeticExplanation, PairsJoinedByPlus) {
  TestSession t;
  t.s.store.model_lin.add({5, "No condition", "z", {"2", "-3"}, {"x1", "x2"}, 1, "1"});
  ASSERT_TRUE(wyjasnienie_model_matematyczny_liniowy(t.s, 5, "z", -1.0));
  const Lines window = {"The linear model 5 is resolved.",
                        "The model states: if the go_ahead condition",
                        "    No condition",
                        "is resolved, then with CF = 1",
                        "    z = ",
                        "      2 * x1 + ",
                        "      -3 * x2",
                        "It follows that: ",
                        "    z = -1",
                        ""};
  const Dialog dialog = {
      "Linear model explanation",
      {"The linear model 5 is resolved.", "The model states: if the go_ahead condition ",
       "    No condition", "is resolved, then with CF = 1", "    z = ", "      2 * x1 + ",
       "      -3 * x2", "It follows: ", "    z = -1"}};
  t.expect_written_and_shown(window, dialog);
}

// The polynomial dialog copy has two blanks before the number and "go_ahead_condition" with an
// underscore, as its frame holds. The pane opens with a line end, because one is written after the
// model is found.
TEST(PolynomialArithmeticExplanation, TermsWithTheirPowers) {
  TestSession t;
  t.s.store.model_poly.add({6, "cold", "p", "x", {"1", "2", "3"}, {0, 1, 2}, 1, "1"});
  ASSERT_TRUE(wyjasnienie_model_matematyczny_wielomianowy(t.s, 6, "p", 17.0));
  const Lines window = {"",
                        "The polynomial model 6 is resolved.",
                        "The model states: if the go_ahead condition ",
                        "    cold",
                        "is resolved, then with CF = 1",
                        "    p = ",
                        "      1 * x^0 + ",
                        "      2 * x^1 + ",
                        "      3 * x^2",
                        "It follows that: ",
                        "    p = 17",
                        ""};
  const Dialog dialog = {
      "Polynomial model explanation",
      {"The polynomial model  6 is resolved.", "The model states: if the go_ahead_condition",
       "    cold", "is resolved, then with CF = 1 ", "    p = ", "      1 * x^0 + ",
       "      2 * x^1 + ", "      3 * x^2", "It follows: ", "    p = 17"}};
  t.expect_written_and_shown(window, dialog);
}

// Two coefficients and one variable: the single pair is written with " + ", because the last pair
// must end both lists. The polynomial case has empty lists, so nothing follows "    p = ". Both
// fail before any dialog. The pane accumulates across the two calls in one session.
TEST(LinearAndPolynomialExplanation, ListsOfDifferentLengthFailAfterTheGoodPairs) {
  TestSession t;
  t.s.store.model_lin.add({5, "No condition", "z", {"2", "3"}, {"x1"}, 1, "1"});
  EXPECT_FALSE(wyjasnienie_model_matematyczny_liniowy(t.s, 5, "z", 0.0));
  EXPECT_EQ(t.pane().back(), "      2 * x1 + ");
  t.s.store.model_poly.add({6, "No condition", "p", "x", {}, {}, 1, "1"});
  EXPECT_FALSE(wyjasnienie_model_matematyczny_wielomianowy(t.s, 6, "p", 0.0));
  EXPECT_EQ(t.pane().back(), "    p = ");
  EXPECT_TRUE(t.dialogs().empty());
}

// What each kind writes when it explains nothing: the line ends before it looks for the model.
TEST(ArithmeticExplanation, SilentAndFailingModels) {
  using Explain = bool (*)(Session&, int, const std::string&, double);
  struct Case {
    const char* what;
    Explain explain;
    int semaphore;
    std::string cf, op;
    bool ok;
    std::size_t line_ends;
  };
  // Basic writes one line end, then a second after a semaphore-0 check fails. Extended writes one.
  // Linear writes none, and polynomial writes one only after finding a shown model. "<,<" is
  // expected to be refused as a relation, like ">".
  const Case cases[] = {
      {"basic, semaphore 0", wyjasnienie_model_matematyczny, 0, "1", "sqrt", true, 1},
      {"basic, semaphore 2", wyjasnienie_model_matematyczny, 2, "1", "sqrt", false, 2},
      {"basic, CF not 1", wyjasnienie_model_matematyczny, 1, "0.5", "sqrt", false, 2},
      {"basic, a relation", wyjasnienie_model_matematyczny, 1, "1", ">", false, 2},
      {"extended, semaphore 0", wyjasnienie_model_matematyczny_2, 0, "1", "+", true, 1},
      {"extended, semaphore 2", wyjasnienie_model_matematyczny_2, 2, "1", "+", false, 1},
      {"extended, an interval", wyjasnienie_model_matematyczny_2, 1, "1", "<,<", false, 1},
      {"linear, semaphore 0", wyjasnienie_model_matematyczny_liniowy, 0, "1", "", true, 0},
      {"linear, semaphore 2", wyjasnienie_model_matematyczny_liniowy, 2, "1", "", false, 0},
      {"polynomial, semaphore 0", wyjasnienie_model_matematyczny_wielomianowy, 0, "1", "", true, 0},
      {"polynomial, CF not 1", wyjasnienie_model_matematyczny_wielomianowy, 1, "cf", "", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession t;
    // Every table gets model 3 for "y", so each call must read only its own table.
    t.s.store.model_b.add({3, "No condition", "y", "x", c.op, "0", c.semaphore, c.cf});
    t.s.store.model_e.add({3, "No condition", "y", c.op, {"a", "b"}, c.semaphore, c.cf});
    t.s.store.model_lin.add({3, "No condition", "y", {"1"}, {"x"}, c.semaphore, c.cf});
    t.s.store.model_poly.add({3, "No condition", "y", "x", {"1"}, {1}, c.semaphore, c.cf});
    EXPECT_EQ(c.explain(t.s, 3, "y", 1.0), c.ok);
    EXPECT_EQ(t.pane(), Lines(c.line_ends, ""));
    EXPECT_TRUE(t.dialogs().empty());
    EXPECT_TRUE(t.waiting_lines().empty());
  }
}

// No basic model has both number 3 and result "y", so the basic explanation fails. The linear
// model 3 for "y" is not consulted.
TEST(ArithmeticExplanation, LooksUpNumberAndResultTogether) {
  TestSession t;
  t.s.store.model_b.add({3, "No condition", "other", "x", "sqrt", "0", 1, "1"});
  t.s.store.model_b.add({4, "No condition", "y", "x", "sqrt", "0", 1, "1"});
  t.s.store.model_lin.add({3, "No condition", "y", {"1"}, {"x"}, 1, "1"});
  EXPECT_FALSE(wyjasnienie_model_matematyczny(t.s, 3, "y", 1.0));
  EXPECT_TRUE(t.dialogs().empty());
}

}  // namespace
}  // namespace qorm::explanation
