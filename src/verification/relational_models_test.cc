// The relational test of the model base: a go-ahead condition that is, or needs, the conclusion.
#include "verification/relational_models.h"

#include <gtest/gtest.h>

#include <sstream>

#include "verification/arithmetic_models.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

// A basic model line: number, go-ahead condition, result, argument 1, operation, argument 2.
std::string basic(int no, const std::string& go_ahead, const std::string& result,
                  const std::string& a, const std::string& op, const std::string& b) {
  // Builds one `model_b` line of the text given to `ModelBaseSession`; the last two fields are
  // always 1 and "1".
  return "model_b(" + std::to_string(no) + ",\"" + go_ahead + "\",\"" + result + "\",\"" + a +
         "\",\"" + op + "\",\"" + b + "\",1,\"1\")\n";
}

// All self findings are written before any cycle finding, so each expected string lists its "self"
// lines first, whatever the order of the models.
std::string findings(Session& s) {
  std::ostringstream out;
  s.verification.model_relacyjny_sprzeczny.walk([&](const facts::model_relacyjny_sprzeczny& f) {
    out << "self " << f.no << " " << f.conclusion << "\n";
  });
  s.verification.relational_model_cycle.walk([&](const facts::relational_model_cycle& f) {
    out << "cycle " << f.no << " [";
    for (std::size_t i = 0; i < f.chain.size(); ++i) out << (i > 0 ? "," : "") << f.chain[i];
    out << "] " << f.conclusion << "\n";
  });
  return out.str();
}

// One model base, written as model lines, with the exact findings text it must produce.
struct Case {
  const char* name;
  std::string models;
  std::string expected;
};

TEST(RelationalModels, Findings) {
  // "The same model twice" expects one line because findings are kept once per number and
  // conclusion; "names differing in case" expects none because the names are compared exactly. In
  // the two-model cycle, model 1 steps from p to q and model 2's step leads from q back to p; the
  // gathered [1,2] is reversed to [2,1].
  const Case cases[] = {
      {"go-ahead condition is the conclusion", basic(10, "b", "b", "x", ">", "3"), "self 10 b\n"},
      {"the same model twice",
       basic(10, "b", "b", "x", ">", "3") + basic(10, "b", "b", "x", ">", "3"), "self 10 b\n"},
      {"names differing in case", basic(10, "B", "b", "x", ">", "3"), ""},
      {"not equal written <>", basic(11, "b", "b", "x", "<>", "3"), "self 11 b\n"},
      {"interval relation", "model_e(12,\"b\",\"b\",\"<,<\",[\"1\",\"x\",\"3\"],1,\"1\")\n",
       "self 12 b\n"},
      {"arithmetical models are no relations", basic(13, "y", "y", "a", "+", "1"), ""},
      // Models 1 and 2 each need the other's conclusion to go ahead.
      {"cycle of two go-ahead conditions",
       basic(1, "q", "p", "x", ">", "1") + basic(2, "p", "q", "x", "<", "1"),
       "cycle 1 [2,1] p\ncycle 2 [1,2] q\n"},
      // Model 1 concludes p from x, which model 5 computes only once p holds.
      {"cycle through an argument's model",
       basic(1, "No condition", "p", "x", ">", "1") + basic(5, "p", "x", "y", "+", "1"),
       "cycle 1 [5,1] p\n"},
      {"chain without a cycle",
       basic(1, "q", "p", "x", ">", "1") + basic(2, "r", "q", "x", "<", "1"), ""},
  };
  // Each case runs in a fresh session; the flag table holds at most one "YES", so its size is 1
  // exactly when some finding is expected.
  for (const Case& c : cases) {
    ModelBaseSession t({}, c.models);
    WorkBudget budget;
    ASSERT_TRUE(badaj_sprzecznosc_modeli_relacyjnych(t.s, budget)) << c.name;
    EXPECT_EQ(findings(t.s), c.expected) << c.name;
    EXPECT_EQ(t.s.verification.model_rela_sprzeczny.size(), c.expected.empty() ? 0u : 1u) << c.name;
    EXPECT_FALSE(model_sprzeczny(t.s)) << c.name;
  }
}

}  // namespace
}  // namespace qorm::verification
