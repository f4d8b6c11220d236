// Tests of the backward consultation command up to the evaluation of the picked hypothesis.
#include "backward/backward_chaining.h"

#include <gtest/gtest.h>

#include "testing/test_session.h"
#include "ui/errors.h"

namespace qorm::backward {
namespace {

// Knowledge base "kb": rule 1 concludes a from b, rule 2 b from c, and nothing can evaluate c;
// the derived lists are those the rule-base load records.
struct Kb : testing::TestSession<Session> {
  explicit Kb(const std::string& answers = "", bool model_base = false)
      : testing::TestSession<Session>(answers) {
    s.store.wyroznik.add({"kb"});
    s.store.rule.add({1, "a", {"b"}, 1, "0.8"});
    s.store.rule.add({2, "b", {"c"}, 1, "0.8"});
    s.store.lista_wnioskow_regul.add({{"a", "b"}});
    s.store.lista_warunkow.add({{"b", "c"}});
    if (model_base) s.store.nazwa_mo.add({"MOkb.AUB"});
  }
};

TEST(BackwardChaining, TypeThreeDoesNothing) {
  Kb t;
  t.s.dialogs.dane_str.add({"kept"});
  EXPECT_TRUE(opcja_z_menu_testowania(t.s, 3));
  EXPECT_EQ(t.transcript(), "");
  EXPECT_EQ(t.s.dialogs.dane_str.size(), 1u);
  EXPECT_TRUE(t.s.inference.hipoteza.empty());
}

TEST(BackwardChaining, RefusedBeforeAnyDialog) {
  const struct {
    const char* why;
    int type;
    void (*spoil)(Session&);
  } cases[] = {
      {"unknown type", 0, [](Session&) {}},
      {"unknown type", 4, [](Session&) {}},
      {"clash of declared facts", 1,
       [](Session& s) { s.inference.blad_wykluczajacych.add({"YES"}); }},
      {"no knowledge-base name", 2, [](Session& s) { s.store.wyroznik.clear(); }},
      {"no rule conclusions", 2, [](Session& s) { s.store.lista_wnioskow_regul.clear(); }},
      {"no rule conditions", 1, [](Session& s) { s.store.lista_warunkow.clear(); }},
  };
  for (const auto& c : cases) {
    Kb t;
    c.spoil(t.s);
    EXPECT_FALSE(opcja_z_menu_testowania(t.s, c.type)) << c.why;
    EXPECT_EQ(t.transcript(), "") << c.why;
    EXPECT_TRUE(t.s.inference.hipoteza.empty()) << c.why;
  }
}

TEST(BackwardChaining, AHypothesisNotPickedEndsTheCommandAfterOneDialog) {
  Kb t("cancel\n");
  t.s.dialogs.dane_int.add({7});
  EXPECT_FALSE(opcja_z_menu_testowania(t.s, 1));
  EXPECT_EQ(t.transcript(),
            "dialog| Narrow-sense hypotheses | Choose a narrow-sense hypothesis!\\na -> cancel\n");
  EXPECT_EQ(t.report(), "");
  EXPECT_TRUE(t.s.inference.hipoteza.empty());
  EXPECT_TRUE(t.s.dialogs.dane_int.empty());
}

// Every conclusion is also a condition: the pick dialog opens empty, and closing it ends the
// command with nothing written.
TEST(BackwardChaining, AnEmptyCandidateListOpensAnEmptyPickDialog) {
  Kb t("cancel\n");
  t.s.store.rule.add({3, "c", {"a"}, 1, "0.8"});
  t.s.store.lista_wnioskow_regul.clear();
  t.s.store.lista_wnioskow_regul.add({{"a", "b", "c"}});
  t.s.store.lista_warunkow.clear();
  t.s.store.lista_warunkow.add({{"b", "c", "a"}});
  EXPECT_FALSE(opcja_z_menu_testowania(t.s, 1));
  EXPECT_EQ(t.transcript(),
            "dialog| Narrow-sense hypotheses | Choose a narrow-sense hypothesis! -> cancel\n");
  EXPECT_EQ(t.report(), "");
}

TEST(BackwardChaining, EndAnsweredYesInThePickDialogEndsTheProgram) {
  Kb t("end yes\n");
  EXPECT_THROW(opcja_z_menu_testowania(t.s, 2), ui::EndProgram);
  EXPECT_EQ(t.transcript(),
            "dialog| Wide-sense hypotheses | Choose a wide-sense hypothesis!\\na\\nb -> end yes\n"
            "ask| Attention! | Do you really wish to close the program? -> yes\n");
}

// The picked hypothesis is announced in each variant; the evaluation of a, which needs c, fails,
// and the consultation ends after the announcement as one whose hypothesis cannot be evaluated.
TEST(BackwardChaining, ThePickedHypothesisIsAnnounced) {
  const struct {
    int type;
    bool model_base;
    const char* dialog;
    std::string heading;
    const char* note;
  } cases[] = {
      {1, true, "Narrow-sense hypothesis | Choose a narrow-sense hypothesis!\\na",
       "The narrow-sense hypothesis:   ", "The narrow-sense hypothesis:  \\n     a\\nis verified."},
      {1, false, "Narrow-sense hypotheses | Choose a narrow-sense hypothesis!\\na",
       "The narrow-sense hypothesis:   ", "The narrow-sense hypothesis:  \\n     a\\nis verified."},
      {2, true, "Wide-sense hypotheses | Choose a wide-sense hypothesis!\\na\\nb",
       "The wide-sense hypothesis:   ", "The wide-sense hypothesis:  \\n     a\\nis verified."},
      {2, false, "Wide-sense hypotheses | Choose a wide-sense hypothesis!\\na\\nb",
       "The wide-sense hypothesis:   ", "The wide-sense hypothesis:  \\n     a\\nisverified."},
  };
  for (const auto& c : cases) {
    Kb t("pick 1\nno\nno\n", c.model_base);
    EXPECT_TRUE(opcja_z_menu_testowania(t.s, c.type));
    EXPECT_EQ(t.transcript().rfind("dialog| " + std::string(c.dialog) + " -> pick 1\n" + "pane| " +
                                       c.heading + "\npane|   a\npane| is verified.\n" +
                                       "note| Attention! | " + c.note + "\n",
                                   0),
              0u)
        << c.type << c.model_base;
    EXPECT_EQ(t.report().rfind(c.heading + "\n  a\nis verified.\n", 0), 0u);
    EXPECT_TRUE(t.s.inference.hipoteza.empty());
  }
}

// In place of the result, the hypothesis is said to be one that cannot be evaluated; no advice,
// picture or sound is offered, and the consultation ends with its summary and report.
TEST(BackwardChaining, AHypothesisThatCannotBeEvaluatedEndsAsAnyOther) {
  Kb t("pick 1\nno\nno\n");
  EXPECT_TRUE(opcja_z_menu_testowania(t.s, 1));
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("dialog| Result of backward chaining | The hypothesis \\n    a\\ncannot be "
                      "evaluated from the knowledge base \\n    KB -> ok\n"),
            std::string::npos)
      << seen;
  EXPECT_NE(seen.find("note| End of backward chaining |"), std::string::npos);
  EXPECT_EQ(seen.find("advised"), std::string::npos);
  EXPECT_NE(
      t.report().find("The hypothesis \n  a\ncannot be evaluated from the knowledge base KB\n"),
      std::string::npos)
      << t.report();
}

// Facts c and d declared true, which one exact constraint excludes: after the clash note the
// command ends with the hypothesis off the record, before any question, rule, result or summary;
// the report keeps the clash.
TEST(BackwardChaining, AClashOfDeclaredFactsEndsTheConsultationAfterItsNote) {
  Kb t("pick 1\ncf 1\nno\nno\n");
  t.s.store.rule.clear();
  t.s.store.rule.add({1, "a", {"c", "e"}, 1, "0.8"});
  t.s.store.rule.add({2, "a", {"d", "e"}, 1, "0.6"});
  t.s.store.lista_wnioskow_regul.clear();
  t.s.store.lista_wnioskow_regul.add({{"a"}});
  t.s.store.lista_warunkow.clear();
  t.s.store.lista_warunkow.add({{"c", "d", "e"}});
  t.s.store.lista_warunkow_dopytywalnych.add({{"c", "d", "e"}});
  t.s.store.constraint.add({1, {"c", "d"}});
  t.s.store.fact.add({"c", "1"});
  t.s.store.fact.add({"d", "1"});
  t.s.inference.wypadkowa_prbd.add({"No condition", 1.0});
  EXPECT_FALSE(opcja_z_menu_testowania(t.s, 1));
  const std::string seen = t.transcript();
  EXPECT_EQ(seen.rfind("note| Rule base error!  | Two mutually exclusive conditions:"),
            seen.rfind("note|"))
      << seen;
  EXPECT_EQ(seen.find("Main hypothesis"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("dialog| Declare CF value"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("ask|"), std::string::npos) << seen;
  EXPECT_EQ(t.report().substr(t.report().rfind("Chaining is not possible!")),
            "Chaining is not possible! To correct the rule base, enter the option:\n"
            "      'Rule Base/Rule Base Editing' \nand remove the superflous fact.\n");
  EXPECT_TRUE(t.s.inference.hipoteza.empty());
  EXPECT_EQ(t.s.inference.wypadkowa_prbd.size(), 1u);
}

// A whole consultation: c is askable, so a is evaluated as the main hypothesis through rule 1,
// and the end of the consultation takes the hypothesis off the record.
TEST(BackwardChaining, AConsultationRunsToItsEnd) {
  Kb t("pick 1\ncf 1\nno\nno\n");
  t.s.store.rule.clear();
  t.s.store.rule.add({1, "a", {"c"}, 1, "0.8"});
  t.s.store.lista_wnioskow_regul.clear();
  t.s.store.lista_wnioskow_regul.add({{"a"}});
  t.s.store.lista_warunkow.clear();
  t.s.store.lista_warunkow.add({{"c"}});
  t.s.store.lista_warunkow_dopytywalnych.add({{"c"}});
  t.s.inference.wypadkowa_prbd.add({"No condition", 1.0});
  EXPECT_TRUE(opcja_z_menu_testowania(t.s, 1));
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("note| Main hypothesis | The main hypothesis \\n    a\\nis verified.\n"),
            std::string::npos)
      << seen;
  EXPECT_NE(seen.find("dialog| Result of backward chaining | For the verified narrow-sense "
                      "hypothesis: \\n    a\\nfollows from the knowledge base \\n    KB\\n"),
            std::string::npos)
      << seen;
  EXPECT_TRUE(t.script.done());
  EXPECT_NE(t.report().find("    a(0.8)\n\n"), std::string::npos) << t.report();
  EXPECT_TRUE(t.s.inference.hipoteza.empty());
}

}  // namespace
}  // namespace qorm::backward
