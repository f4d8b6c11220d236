// The joint search of models and rules, its records and its verdict.
#include "verification/joint_models_rules.h"

#include <gtest/gtest.h>

#include <sstream>

#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

std::string basic(int no, const std::string& go_ahead, const std::string& result,
                  const std::string& a, const std::string& op, const std::string& b) {
  return "model_b(" + std::to_string(no) + ",\"" + go_ahead + "\",\"" + result + "\",\"" + a +
         "\",\"" + op + "\",\"" + b + "\",1,\"1\")\n";
}

std::string numbers(const facts::Ints& list) {
  std::string text;
  for (int n : list) text += (text.empty() ? "" : ",") + std::to_string(n);
  return "[" + text + "]";
}

// The records as "model rule [rules used] [model chain]", one a line.
std::string records(Session& s) {
  std::ostringstream out;
  s.verification.modele_i_reguly_sprzeczne.walk([&](const facts::modele_i_reguly_sprzeczne& r) {
    out << r.model_no << " " << r.rule_no << " " << numbers(r.rules_used) << " "
        << numbers(r.model_chain) << "\n";
  });
  return out.str();
}

struct Case {
  const char* name;
  std::vector<TestRule> rules;
  std::string models;
  std::string expected;
};

TEST(JointModelsRules, Records) {
  const std::string smallest = basic(1, "a", "b", "x", ">", "3");
  const Case cases[] = {
      {"no relational model", {{1, "a", {"b"}}}, basic(1, "a", "b", "x", "+", "3"), ""},
      {"go-ahead condition no rule concludes", {{1, "c", {"b"}}}, smallest, ""},
      {"smallest finding", {{1, "a", {"b"}}}, smallest, "1 1 [0] [1]\n"},
      // One list of relations: "><" is examined once, and "<>" is a relation.
      {"not equal written ><",
       {{1, "a", {"b"}}},
       basic(1, "a", "b", "x", "><", "3"),
       "1 1 [0] [1]\n"},
      {"not equal written <>",
       {{1, "a", {"b"}}},
       basic(1, "a", "b", "x", "<>", "3"),
       "1 1 [0] [1]\n"},
      {"interval relation",
       {{1, "a", {"b"}}},
       "model_e(1,\"a\",\"b\",\"<,<\",[\"1\",\"x\",\"3\"],1,\"1\")\n",
       "1 1 [0] [1]\n"},
      // Model 4 is reached through model 3, which computes model 2's argument once a holds;
      // model 2's own go-ahead condition c leads nowhere.
      {"feeding model",
       {{1, "a", {"b"}}},
       basic(2, "c", "b", "x", ">", "1") + basic(3, "a", "x", "y", "+", "1") +
           basic(4, "a", "d", "z", ">", "1"),
       "4 1 [0] [3,2]\n"},
      {"two conditions reaching the go-ahead condition",
       {{1, "a", {"b", "c"}}},
       smallest + basic(2, "a", "c", "x", ">", "1"),
       "1 1 [0] [1,2]\n1 1 [0] [1,2]\n2 1 [0] [1,2]\n2 1 [0] [1,2]\n"},
      // c only arithmetical models compute: it ends its chain and leaves b's chain standing.
      {"condition computed by arithmetic alone",
       {{1, "a", {"b", "c"}}},
       smallest + basic(2, "No condition", "c", "x", "+", "1"),
       "1 1 [0] [1]\n"},
      {"condition computed by a linear model",
       {{1, "a", {"b", "c"}}},
       smallest + "model_lin(2,\"a\",\"c\",[\"2\"],[\"x\"],1,\"1\")\n",
       "1 1 [0] [1]\n"},
      // Model 1 is examined, but the chain runs through model 2 alone.
      {"examined model off the chain",
       {{1, "a", {"b"}}},
       basic(1, "a", "z", "x", ">", "1") + basic(2, "a", "b", "x", "<", "1"),
       "1 1 [0] [2]\n2 1 [0] [2]\n"},
      {"through a second rule", {{1, "a", {"d"}}, {2, "d", {"b"}}}, smallest, "1 1 [2] [1]\n"},
      // p and q wait on each other: the chain from p ends where it comes back.
      {"cycle among the models",
       {{1, "a", {"p"}}},
       basic(1, "q", "p", "x", ">", "1") + basic(2, "p", "q", "x", "<", "1") +
           basic(3, "a", "z", "x", ">", "1"),
       ""},
      // Beside the cycle, model 4 computes model 1's argument once a holds.
      {"cycle among the models beside a finding",
       {{1, "a", {"p"}}},
       basic(1, "q", "p", "x", ">", "1") + basic(2, "p", "q", "w", "<", "1") +
           basic(3, "a", "z", "v", ">", "1") + basic(4, "a", "x", "y", "+", "1"),
       "3 1 [0] [4,1]\n"},
  };
  for (const Case& c : cases) {
    ModelBaseSession t(c.rules, c.models);
    WorkBudget budget;
    ASSERT_TRUE(badaj_sprzecznosc_mr(t.s, budget)) << c.name;
    EXPECT_EQ(records(t.s), c.expected) << c.name;
    ASSERT_EQ(t.s.verification.sprzecznosc_mr.size(), 1u) << c.name;
    EXPECT_EQ(t.s.verification.sprzecznosc_mr.first()->value, c.expected.empty() ? "NO" : "YES")
        << c.name;
  }
}

TEST(JointModelsRules, VerdictWithoutFindingIsSilent) {
  ModelBaseSession t({{1, "c", {"b"}}}, basic(1, "a", "b", "x", ">", "3"));
  EXPECT_TRUE(informuj_sprzecznosc_mr(t.s));
  EXPECT_EQ(t.transcript(), "");
}

TEST(JointModelsRules, VerdictOnAFinding) {
  ModelBaseSession t({{1, "a", {"b"}}}, basic(1, "a", "b", "x", ">", "3"));
  EXPECT_FALSE(informuj_sprzecznosc_mr(t.s));
  EXPECT_EQ(t.transcript(),
            "pane| Model base    MOtest.AUB\n"
            "pane| and rule base RUtest.AUB\n"
            "pane| are  jointly inconsistent.\n"
            "pane| \n"
            "pane| The loaded bases may be only edited, but not used for chaining.\n"
            "pane|  You may also run a diagnostic check revealing the nature of \n"
            "pane|  inconsistency\n"
            "pane|  For this enter the  option:\n"
            "pane|  'Model Base/Diagnosing Joint Model- and Rule Base Inconsistencies'\n"
            "pane| \n"
            "pane|  where a detailed message highlighting the nature of inconsistencies\n"
            "pane|  is to be found.\n"
            "pane| \n"
            "note| Diagnostic Report on joint model-rule inconsistencies | Augmented Uncertain "
            "Model Base\\n   MOtest.AUB\\nand Uncertain Rule Base\\n   RUtest.AUB\\nare  jointly "
            "inconsistent.\\nThe loaded bases may be only edited, but not used for chaining.\\nYou "
            "may  run a diagnostic check revealing the nature of inconsistency.\\nFor this enter "
            "the  option:\\n   'Uncertain Model Base\\n     Diagnosing Joint Model- and\\n      "
            "Rule Base Inconsistencies',\\nwhere a detailed message highlighting the nature of "
            "inconsistencies\\nis to be found.\n"
            "menu| enable 10094\n");
  EXPECT_EQ(t.report(), "");
  EXPECT_FALSE(t.s.store.nazwa_mo.empty());
  // Without a model-base name the records and the verdict stay, and nothing is said.
  t.s.verification.modele_i_reguly_sprzeczne.clear();
  t.s.verification.sprzecznosc_mr.clear();
  t.s.store.nazwa_mo.clear();
  EXPECT_TRUE(informuj_sprzecznosc_mr(t.s));
  EXPECT_EQ(t.transcript(), "");
  EXPECT_TRUE(store::holds(t.s.verification.sprzecznosc_mr, "YES"));
}

}  // namespace
}  // namespace qorm::verification
