// The direct and nested tests of the arithmetical models, on the cases that tell them apart.
#include "verification/arithmetic_models.h"

#include <gtest/gtest.h>

#include <sstream>

#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

// A basic model line: number, result, argument 1, operation, argument 2.
std::string basic(int no, const std::string& result, const std::string& a, const std::string& op,
                  const std::string& b) {
  return "model_b(" + std::to_string(no) + ",\"No condition\",\"" + result + "\",\"" + a + "\",\"" +
         op + "\",\"" + b + "\",1,\"1\")\n";
}

std::string chain_text(const facts::Ints& chain) {
  std::string text;
  for (int n : chain) text += (text.empty() ? "" : ",") + std::to_string(n);
  return text;
}

// The findings as "direct no result" and "nested no [chain] result", in the order stored.
std::string findings(Session& s) {
  std::ostringstream out;
  s.verification.model_arytmetyczny_sprzeczny.walk(
      [&](const facts::model_arytmetyczny_sprzeczny& f) {
        out << "direct " << f.no << " " << f.result << "\n";
      });
  s.verification.model_arytmetyczny_sprzeczny_gleboko.walk(
      [&](const facts::model_arytmetyczny_sprzeczny_gleboko& f) {
        out << "nested " << f.no << " [" << chain_text(f.chain) << "] " << f.result << "\n";
      });
  return out.str();
}

struct Case {
  const char* name;
  std::string models;
  std::string expected;
};

TEST(ArithmeticModels, Findings) {
  const Case cases[] = {
      {"result among its arguments", basic(1, "y", "x", "+", "y"), "direct 1 y\n"},
      {"result as both arguments", basic(2, "y", "y", "*", "y"), "direct 2 y\ndirect 2 y\n"},
      // A function of one argument is examined on that argument.
      {"function of itself", basic(3, "y", "y", "sqrt", "0"), "direct 3 y\n"},
      {"relations are not arithmetic", basic(3, "y", "y", ">", "0"), ""},
      {"linear model", "model_lin(4,\"No condition\",\"y\",[\"2\",\"a\"],[\"x\",\"y\"],1,\"1\")\n",
       "direct 4 y\n"},
      {"polynomial model",
       "model_poly(4,\"No condition\",\"y\",\"y\",[\"1\",\"2\"],[1,2],1,\"1\")\n", "direct 4 y\n"},
      {"extended model", "model_e(4,\"No condition\",\"y\",\"max_list\",[\"x\",\"y\"],1,\"1\")\n",
       "direct 4 y\n"},
      {"two models computing each other",
       basic(5, "y", "a", "+", "x") + basic(6, "x", "y", "*", "2"),
       "nested 5 [6,5] y\nnested 6 [5,6] x\n"},
      {"cycle of three",
       basic(7, "z", "a", "+", "u") + basic(8, "u", "b", "+", "v") + basic(9, "v", "z", "-", "c"),
       "nested 7 [9,8,7] z\nnested 8 [7,9,8] u\nnested 9 [8,7,9] v\n"},
      // The first argument leads into model 11, which finds nothing; the second closes the cycle.
      {"cycle through the second argument",
       basic(10, "z", "a", "+", "u") + basic(11, "a", "b", "+", "c") +
           basic(12, "u", "z", "*", "2"),
       "nested 10 [12,10] z\nnested 12 [10,12] u\n"},
      // x has two producers: the walk enters the one without r first, and when that finds
      // nothing the one that holds r is the finding.
      {"second producer of an argument",
       basic(1, "r", "x", "+", "a") + basic(2, "x", "r", "+", "1") + basic(3, "x", "b", "+", "c"),
       "nested 1 [2,1] r\nnested 2 [1,2] x\n"},
      {"a cycle that does not reach the result",
       basic(1, "r", "p", "+", "1") + basic(2, "p", "q", "+", "1") + basic(3, "q", "p", "+", "1"),
       "nested 2 [3,2] p\nnested 3 [2,3] q\n"},
      // "0" is a constant: model 2, which computes it, is never entered.
      {"numeric constant",
       basic(1, "r", "0", "+", "1") + basic(2, "0", "y", "+", "1") + basic(3, "y", "r", "+", "1"),
       "nested 2 [1,3,2] 0\nnested 3 [2,1,3] y\n"},
      {"directly inconsistent model is not walked",
       basic(1, "y", "y", "+", "x") + basic(2, "x", "y", "+", "1"),
       "direct 1 y\nnested 2 [1,2] x\n"},
  };
  for (const Case& c : cases) {
    ModelBaseSession t({}, c.models);
    WorkBudget budget;
    ASSERT_TRUE(badaj_sprzecznosc_modeli_arytmetycznych(t.s, budget)) << c.name;
    EXPECT_EQ(findings(t.s), c.expected) << c.name;
    const bool direct = c.expected.find("direct") != std::string::npos;
    const bool nested = c.expected.find("nested") != std::string::npos;
    EXPECT_EQ(store::holds(t.s.verification.model_aryt_sprzeczny, "YES"), direct) << c.name;
    EXPECT_EQ(t.s.verification.model_aryt_sprzeczny.size(), direct ? 1u : 0u) << c.name;
    EXPECT_EQ(t.s.verification.model_sprzeczny_gleboko.size(), nested ? 1u : 0u) << c.name;
    EXPECT_EQ(model_sprzeczny(t.s), direct || nested) << c.name;
  }
}

TEST(ArithmeticModels, ArgumentListsOfEveryKind) {
  ModelBaseSession t(
      {}, basic(1, "y", "x", "+", "w") + basic(2, "s", "x", "sqrt", "0") +
              basic(3, "b", "x", ">", "y") +
              "model_e(4,\"No condition\",\"e\",\"+\",[\"p\",\"q\"],1,\"1\")\n"
              "model_lin(5,\"No condition\",\"l\",[\"2\"],[\"x\"],1,\"1\")\n"
              "model_poly(6,\"No condition\",\"p\",\"x\",[\"1\",\"3\"],[0,1],1,\"1\")\n");
  WorkBudget budget;
  ASSERT_TRUE(badaj_sprzecznosc_modeli_arytmetycznych(t.s, budget));
  std::string lists;
  t.s.store.lista_argumentow_modelu_arytmetycznego.walk(
      [&](const facts::lista_argumentow_modelu_arytmetycznego& e) {
        lists += std::to_string(e.no) + " " + e.result + ":";
        for (const std::string& a : e.arguments) lists += " " + a;
        lists += "\n";
      });
  EXPECT_EQ(lists, "1 y: x w\n2 s: x\n4 e: p q\n5 l: 2 x\n6 p: x 1 3\n");
}

}  // namespace
}  // namespace qorm::verification
