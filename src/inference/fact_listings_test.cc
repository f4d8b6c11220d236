/*
 * Checks the fact listing at both levels of detail, the pairing of declared uncertain CFs, and the
 * summary-label prompts of generuj_etykiety. Each session's detail text is added to szczegolowosc
 * before the listing runs; the first text leaves the listing silent and the second enables it.
 * Answers are scripted, and the transcript records pane lines, dialogs and questions together with
 * their answers.
 */
#include "inference/fact_listings.h"

#include <gtest/gtest.h>

#include "inference/chaining_state.h"
#include "inference/summary_labels.h"
#include "inference/test_session.h"

namespace qorm::inference {
namespace {

TEST(PrzedstawienieFaktow, ListsDerivedFactsAtHighDetailOnly) {
  TestSession low;
  low.s.dialogs.szczegolowosc.add(
      {"ma\xB3"
       "a"});
  append(low.s, "fever", 0.72);
  przedstawienie_faktow(low.s);
  EXPECT_EQ(low.transcript(), "");

  TestSession t;
  t.s.dialogs.szczegolowosc.add(
      {"du\xBF"
       "a"});
  // nfever and nausea both start with n and are left out; y at 0 is still listed, and No condition
  // never is.
  for (auto [name, cf] : std::vector<std::pair<std::string, double>>{{"No condition", 1.0},
                                                                     {"fever", 0.72},
                                                                     {"nfever", -0.72},
                                                                     {"nausea", 0.4},
                                                                     {"x", 1.0},
                                                                     {"y", 0.0}})
    append(t.s, name, cf);
  przedstawienie_faktow(t.s);
  EXPECT_EQ(t.transcript(),
            "pane| \n"
            "pane| Following facts have been determined:\n"
            "pane|     fever(0.72)\n"
            "pane|     x(1)\n"
            "pane|     y(0)\n"
            "dialog| Following facts have been determined: |     fever(0.72)\\n    x(1)\\n    y(0) "
            "-> ok\n");
}

TEST(PrzedstawienieFaktow, NothingToListOpensNoDialog) {
  TestSession t;
  t.s.dialogs.szczegolowosc.add(
      {"du\xBF"
       "a"});
  // Only the skipped No condition is present, so the heading reaches the pane but no dialog
  // follows.
  append(t.s, "No condition", 1.0);
  przedstawienie_faktow(t.s);
  EXPECT_EQ(t.transcript(), "pane| \npane| Following facts have been determined:\n");
}

TEST(PrzedstawZnaneNiepewne, PairsNamesWithCfs) {
  TestSession t;
  EXPECT_FALSE(przedstaw_znane_niepewne(t.s, {}, {}));
  // With unequal lengths the one pair is listed before the call fails; the report holds nothing
  // from the empty call and none of the dialog wording.
  EXPECT_FALSE(przedstaw_znane_niepewne(t.s, {"a"}, {0.2, 0.3}));
  EXPECT_EQ(t.report_lines(),
            (std::vector<std::string>{
                "CF values for the following askable conditions",
                "of the uncertain constraint base  have been declared:", "    a(0.2)"}));
}

TEST(GenerujEtykiety, NoLabels) {
  // Answering no straight away stores no label.
  TestSession t("no\n");
  generuj_etykiety(t.s);
  EXPECT_TRUE(t.s.inference.etykieta.empty());
  EXPECT_EQ(t.transcript(), "ask| Generating labels | Save summary labels? -> no\n");
}

TEST(GenerujEtykiety, LabelsInTypingOrderUntilNo) {
  // A cancelled prompt is shown again and adds nothing; only "&NO" to "Next label?" ends.
  for (const char* answers : {"yes\ntext first\nyes\ntext\nno\n",
                              "yes\ncancel\ntext first\nyes\ncancel\ncancel\ntext\nno\n"}) {
    // A bare text answer gives an empty label, which is stored like any other.
    TestSession t(answers);
    generuj_etykiety(t.s);
    std::vector<std::string> labels;
    t.s.inference.etykieta.walk([&](const facts::Str& l) { labels.push_back(l.value); });
    EXPECT_EQ(labels, (std::vector<std::string>{"first", ""})) << answers;
    // Every scripted answer, cancels included, has been used.
    EXPECT_FALSE(t.answers_left()) << answers;
  }
}

}  // namespace
}  // namespace qorm::inference
