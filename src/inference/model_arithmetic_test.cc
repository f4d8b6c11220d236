/*
 * Checks the arithmetic of models: wykonaj for each basic operation, its failures, warnings and
 * faults, then the extended, linear and polynomial models and the text of values. Each wykonaj
 * case runs in a fresh TestSession whose transcript records the pane and the notes, so a case
 * asserts both its value and what was said. Faults are caught as ui::RunTimeError and compared by
 * their number. Values are compared exactly, so each expected value is the double the operation
 * yields.
 */
#include "inference/model_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "inference/test_session.h"
#include "ui/errors.h"

namespace qorm::inference {
namespace {

// The cases show how operands become integers: "A^N" takes b=2.5 as 3 and -0.4 as 0, while "div"
// and "mod" take 7.5 as 8 (8 div 2 = 4, 8 mod 2 = 0). They take -2.5 as -3, though "round" gives
// -2 for -2.5, and the quotient truncates (-7 div 2 = -3, -7 mod 2 = -1). "%" gives a as a
// percentage of b: 25 of 200 is 12.5.
TEST(Wykonaj, BasicOperations) {
  const struct {
    double a, b;
    const char* op;
    double result;
  } cases[] = {
      {1.5, 2.0, "+", 3.5},
      {1.0, 3.0, "-", -2.0},
      {0.1, 3.0, "*", 0.30000000000000004},
      {1.0, 4.0, "/", 0.25},
      {2.0, 2.5, "A^N", 8.0},
      {5.0, -0.4, "A^N", 1.0},
      {5.0, 0.0, "A^N", 1.0},
      {0.0, 0.0, "A^N", 1.0},
      {-2.0, 3.0, "A^N", -8.0},
      {7.5, 2.0, "mod", 0.0},
      {7.5, 2.0, "div", 4.0},
      {-7.0, 2.0, "mod", -1.0},
      {-7.0, 2.0, "div", -3.0},
      {-2.5, 1.0, "div", -3.0},
      {25.0, 200.0, "%", 12.5},
      {4.0, 0.0, "sqrt", 2.0},
      {0.0, 0.0, "sin", 0.0},
      {0.0, 0.0, "cos", 1.0},
      {0.0, 0.0, "tan", 0.0},
      {1.0, 0.0, "arctan", std::atan(1.0)},
      {1.0, 0.0, "ln", 0.0},
      {1000.0, 0.0, "log", 3.0},
      {0.0, 0.0, "exp", 1.0},
      {2.5, 0.0, "round", 3.0},
      {-2.5, 0.0, "round", -2.0},
      {-2.7, 0.0, "trunc", -2.0},
      {-2.7, -0.0, "abs", 2.7},
      {4.2, 0.0, "=", 4.2},
      {3.0, 3.0, "min", 3.0},
      {3.0, 1.0, "min", 1.0},
      {3.0, 3.0, "max", 3.0},
      {1.0, 3.0, "max", 3.0},
      {3.14159, 2.0, "round_to_N", 3.14},
      {1234.5678, 0.0, "round_to_N", 1235.0},
      {-2.5, 0.0, "round_to_N", -2.0},
      {3.14159, 1.5, "round_to_N", 3.14},
  };
  for (const auto& c : cases) {
    TestSession t;
    const std::optional<double> r = wykonaj(t.s, c.a, c.b, c.op);
    ASSERT_TRUE(r.has_value()) << c.a << " " << c.op << " " << c.b;
    EXPECT_EQ(*r, c.result) << c.a << " " << c.op << " " << c.b;
    EXPECT_EQ(t.transcript(), "") << c.op;
  }
}

// A one-operand operation fails for b=1.0, while "abs" above passes with b=-0.0, which equals 0.
// Names match exactly: "Sqrt" and " +" are unknown, and "max_list" belongs only to wykonaj_r.
TEST(Wykonaj, FailsForUnknownOperationsAndOneOperandOperationsWithASecondValue) {
  for (const char* op :
       {"sqrt", "sin", "cos", "tan", "arctan", "ln", "log", "exp", "round", "trunc", "abs", "="}) {
    TestSession t;
    EXPECT_FALSE(wykonaj(t.s, 4.0, 1.0, op).has_value()) << op;
  }
  for (const char* op : {">", "==", "<>", "plus", "Sqrt", " +", "max_list"}) {
    TestSession t;
    EXPECT_FALSE(wykonaj(t.s, 4.0, 0.0, op).has_value()) << op;
  }
}

TEST(Wykonaj, DivisionByZeroGivesOneAndWarnsOutsideTheReport) {
  TestSession t;
  EXPECT_EQ(*wykonaj(t.s, 5.0, 0.0, "/"), 1.0);
  EXPECT_EQ(t.transcript(),
            "pane| Attempt to divide by 0!\n"
            "note| Attention! | Attempt to divide by 0!!\n");
  EXPECT_TRUE(t.report_lines().empty());
}

TEST(Wykonaj, SquareRootOfANegativeValueWarns) {
  TestSession t;
  EXPECT_EQ(*wykonaj(t.s, -4.0, 0.0, "sqrt"), 2.0);
  EXPECT_EQ(t.transcript(), "note| Attention! | Square root from negative real!\n");
}

// The divisor 0.4 of "div" becomes 0. 1^-1 is invalid though its value would be 1, so the sign of
// N is tested, not the result. 3e9 and 1e10 exceed 32-bit integers. An infinite operand counts as
// an overflow even for "+".
TEST(Wykonaj, ArithmeticFaultsEndTheComputation) {
  const struct {
    double a, b;
    const char* op;
    int error;
  } cases[] = {
      {5.0, 0.0, "%", arithmetic_error::kDivisionByZero},
      {7.0, 0.4, "div", arithmetic_error::kDivisionByZero},
      {7.0, 0.0, "mod", arithmetic_error::kDivisionByZero},
      {0.0, 0.0, "ln", arithmetic_error::kInvalid},
      {-1.0, 0.0, "log", arithmetic_error::kInvalid},
      {1000.0, 0.0, "exp", arithmetic_error::kOverflow},
      {10.0, 400.0, "A^N", arithmetic_error::kOverflow},
      {2.0, -1.0, "A^N", arithmetic_error::kInvalid},
      {2.0, -2.5, "A^N", arithmetic_error::kInvalid},
      {1.0, -1.0, "A^N", arithmetic_error::kInvalid},
      {2.0, -1.0, "round_to_N", arithmetic_error::kInvalid},
      {1.0, 400.0, "round_to_N", arithmetic_error::kOverflow},
      {3e9, 2.0, "div", arithmetic_error::kIntegerRange},
      {2.0, 1e10, "A^N", arithmetic_error::kIntegerRange},
      {1e308, 10.0, "*", arithmetic_error::kOverflow},
      {INFINITY, 1.0, "+", arithmetic_error::kOverflow},
  };
  // A case that returns instead of throwing reaches ADD_FAILURE; a throw skips it.
  for (const auto& c : cases) {
    TestSession t;
    try {
      wykonaj(t.s, c.a, c.b, c.op);
      ADD_FAILURE() << c.a << " " << c.op << " " << c.b << " did not fail";
    } catch (const ui::RunTimeError& e) {
      EXPECT_EQ(e.number, c.error) << c.a << " " << c.op << " " << c.b;
    }
  }
}

// 2147483647 is the largest 32-bit int; -0.5 to that odd power underflows to -0.0, whose sign
// std::signbit tells apart from 0.0.
TEST(Wykonaj, PowersOfLargeCountsTakeNoTime) {
  TestSession t;
  EXPECT_EQ(*wykonaj(t.s, -1.0, 2147483647.0, "A^N"), -1.0);
  EXPECT_EQ(*wykonaj(t.s, 0.5, 2147483646.0, "A^N"), 0.0);
  EXPECT_TRUE(std::signbit(*wykonaj(t.s, -0.5, 2147483647.0, "A^N")));
}

// 2*10 + 3*100 = 320, and at x=2, 1 + 2*2 + 3*2*2 = 17. At x=0 the power-0 term gives its
// coefficient 1, and a zero coefficient gives 0 before its negative power is checked.
TEST(ModelKinds, ExtendedLinearAndPolynomial) {
  EXPECT_EQ(*wykonaj_r({0.1, 0.2, 0.3}, "+"), (0.0 + 0.1 + 0.2) + 0.3);
  EXPECT_EQ(*wykonaj_r({}, "+"), 0.0);
  EXPECT_EQ(*wykonaj_r({}, "*"), 1.0);
  EXPECT_EQ(*wykonaj_r({2.0, 3.0, 4.0}, "*"), 24.0);
  EXPECT_EQ(*wykonaj_r({2.0, 7.0, 4.0}, "max_list"), 7.0);
  EXPECT_EQ(*wykonaj_r({2.0, 7.0, 4.0}, "min_list"), 2.0);
  EXPECT_FALSE(wykonaj_r({}, "max_list").has_value());
  EXPECT_FALSE(wykonaj_r({}, "min_list").has_value());
  EXPECT_FALSE(wykonaj_r({1.0}, "-").has_value());

  EXPECT_EQ(*wykonaj_liniowy(0.0, {2.0, 3.0}, {10.0, 100.0}), 320.0);
  EXPECT_EQ(*wykonaj_liniowy(0.0, {}, {}), 0.0);
  EXPECT_FALSE(wykonaj_liniowy(0.0, {1.0, 2.0, 3.0}, {1.0, 2.0}).has_value());

  EXPECT_EQ(*wykonaj_wielomianowy(0.0, 0.0, {1.0, 2.0, 3.0}, {0, 1, 2}), 1.0);
  EXPECT_EQ(*wykonaj_wielomianowy(0.0, 2.0, {1.0, 2.0, 3.0}, {0, 1, 2}), 17.0);
  EXPECT_EQ(*wykonaj_wielomianowy(0.0, 2.0, {0.0}, {-1}), 0.0);
  EXPECT_FALSE(wykonaj_wielomianowy(0.0, 2.0, {2.0}, {-1}).has_value());
  EXPECT_FALSE(wykonaj_wielomianowy(0.0, 2.0, {2.0, 1.0}, {1}).has_value());
}

TEST(ModelKinds, LinearSumsInTheOrderOfItsPairs) {
  // Pairs added from the first: 1e16 + 1 + (-1e16) loses the 1, the other way round keeps it.
  EXPECT_EQ(*wykonaj_liniowy(0.0, {1e16, 1.0, -1e16}, {1.0, 1.0, 1.0}), 0.0);
  EXPECT_EQ(*wykonaj_liniowy(0.0, {1e16, -1e16, 1.0}, {1.0, 1.0, 1.0}), 1.0);
}

// Whole values print with no decimal point.
TEST(Sprv, TextOfAValue) {
  EXPECT_EQ(sprv(0.5), "0.5");
  EXPECT_EQ(sprv(100.0), "100");
  EXPECT_EQ(sprv(2.5), "2.5");
  EXPECT_EQ(sprv(1.0), "1");
}

}  // namespace
}  // namespace qorm::inference
