// The diagnostic reports on their edge roads, and the text operations they share.
#include "verification/reports.h"

#include <gtest/gtest.h>

#include "verification/diagnosis_text.h"
#include "verification/external_inconsistency.h"
#include "verification/internal_inconsistency.h"
#include "verification/redundancy.h"
#include "verification/rule_base_diagnosis.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

// With two entries "A" and "B", appending "c" leaves a single entry reading "Ac"; with no entry at
// all the append fails.
TEST(DiagnosisText, AccumulatorAndChains) {
  RuleBaseSession t({});
  t.s.verification.tekst.add({"A"});
  t.s.verification.tekst.add({"B"});
  ASSERT_TRUE(odczytaj_string(t.s, "c"));
  EXPECT_EQ(t.s.verification.tekst.size(), 1u);
  EXPECT_EQ(tekst(t.s), "Ac");
  t.s.verification.tekst.clear();
  EXPECT_FALSE(odczytaj_string(t.s, "c"));
  start_tekst(t.s);
  ASSERT_TRUE(tworz_string(t.s, zmien_na_stringa1({7, 3})));
  EXPECT_EQ(tekst(t.s), "7==>3==>");

  // Reading the transcript here empties it, so the comparison below sees only what follows. An
  // empty chain is refused and writes nothing; one number is written alone, several are joined by
  // " ==> ".
  t.transcript();
  EXPECT_FALSE(pisz_podstawienie(t.s, {}));
  EXPECT_TRUE(pisz_podstawienie(t.s, {3}));
  EXPECT_TRUE(pisz_podstawienie(t.s, {7, 5, 3}));
  EXPECT_EQ(t.transcript(), "pane| 3\npane| 7 ==> 5 ==> 3\n");
}

// Without findings the message goes to the pane and a note, with no save offer, and the text is
// appended after the report text already held ("kept").
TEST(ExternalReport, WithoutFindingsAShortMessageAndNoSaveOffer) {
  RuleBaseSession t({{1, "a", {"b"}}});
  WorkBudget budget;
  ASSERT_TRUE(badaj_sprzecznosc_1z(t.s, budget));
  store::pisz(t.s, "kept");
  t.transcript();
  EXPECT_TRUE(pisz_sprzecznosc_1z(t.s));
  EXPECT_EQ(t.transcript(),
            "pane|  Rule base RUtest.AUB\npane|  is not externally IAU1-inconsistent.\n"
            "note| Attention! | Augmented Uncertain Rule Base\\n   RUtest.AUB\\nis not externally "
            "IAU1-inconsistent.\n");
  EXPECT_EQ(t.report(), "kept Rule base RUtest.AUB\n is not externally IAU1-inconsistent.\n");
}

// The findings of the worked example: self first, then direct, then indirect, each kind in the
// order found; nine notes.
TEST(ExternalReport, FindingsByKind) {
  // The answer "no" declines the save offer at the end of the report.
  RuleBaseSession t(
      {{1, "a", {"b"}}, {2, "b", {"c", "na"}}, {3, "c", {"a"}}, {4, "d", {"e", "nd"}}}, "no");
  WorkBudget budget;
  ASSERT_TRUE(badaj_sprzecznosc_1z(t.s, budget));
  t.transcript();
  EXPECT_TRUE(pisz_sprzecznosc_1z(t.s));
  const std::string seen = t.transcript();
  std::size_t at = 0;
  for (const char* line : {"Rule 4 is externally IAU1-self-inconsistent.",
                           "Rule  1 is externally directly IAU1-inconsistent with rule 2.",
                           "-inconsistent with rule  2 ==> 1",
                           "Rule  2 is externally directly IAU1-inconsistent with rule 1.",
                           "-inconsistent with rule  1 ==> 2",
                           "Rule 1 is externally indirectly IAU1-inconsistent with rule 3.",
                           "introducing 3 ==> 2 ==> 1",
                           "Rule 2 is externally indirectly IAU1-inconsistent with rule 1.",
                           "introducing 1 ==> 3 ==> 2",
                           "Rule 3 is externally indirectly IAU1-inconsistent with rule 2.",
                           "introducing 2 ==> 1 ==> 3"}) {
    // Each search starts where the last line was found, so the lines must appear in this order,
    // not merely somewhere.
    at = seen.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << seen;
  }
  std::size_t notes = 0;
  // Each match moves the search one character on, so every "note| " prefix is counted once.
  for (std::size_t n = seen.find("note| "); n != std::string::npos; n = seen.find("note| ", n + 1))
    ++notes;
  EXPECT_EQ(notes, 9u);
}

// Clearing the rule base name makes writing fail; the finding reaches the pane before the failure,
// and no save text appears.
TEST(ExternalReport, WithoutARuleBaseFailsWithoutTheSaveOffer) {
  RuleBaseSession t({{1, "a", {"a"}}});
  WorkBudget budget;
  ASSERT_TRUE(badaj_sprzecznosc_1z(t.s, budget));
  t.s.store.nazwa_re.clear();
  EXPECT_FALSE(pisz_sprzecznosc_1z(t.s));
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("Rule 1 is externally IAU1-self-inconsistent."), std::string::npos);
  EXPECT_EQ(seen.find("save"), std::string::npos);
}

// No inconsistency search was run, so there is no verdict: only a note, and the report text stays
// "kept".
TEST(InternalReport, WithoutTheVerdictOneNote) {
  RuleBaseSession t({{1, "a", {"b"}}});
  store::pisz(t.s, "kept");
  t.transcript();
  EXPECT_TRUE(pisz_sprzecznosc_1w(t.s));
  EXPECT_EQ(t.transcript(),
            "note| Information on inconsistency | Augmented Uncertain Rule Base\\n   RUtest.AUB\\n"
            "is not internally IAU1-inconsistent.\n");
  EXPECT_EQ(t.report(), "kept");
}

// One rule holding a, na, b and nb gives two self-inconsistency blocks; the report text after a
// second writing equals the first, so writing again does not add to it.
TEST(InternalReport, IdenticalRecordsPrintTwiceAndTheReportCanBeWrittenAgain) {
  RuleBaseSession t({{1, "k", {"a", "na", "b", "nb"}}}, "no\nno");
  WorkBudget budget;
  ASSERT_TRUE(wyznacz_sprzecznosc_1w(t.s, budget));
  ASSERT_TRUE(pisz_sprzecznosc_1w(t.s));
  const std::string first = t.report();
  ASSERT_TRUE(pisz_sprzecznosc_1w(t.s));
  EXPECT_EQ(t.report(), first);
  std::size_t blocks = 0;
  for (std::size_t at = first.find("self-inconsistent"); at != std::string::npos;
       at = first.find("self-inconsistent", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, 2u);
}

// Nothing is stored, so the report searches first; with no redundant pairs it writes two empty
// pane lines and one note.
TEST(RedundancyReport, NothingStoredSearchesFirstAndSaysSo) {
  RuleBaseSession t({{1, "k", {"a"}}, {2, "k", {"b"}}});
  t.transcript();
  EXPECT_TRUE(pisz_nadmiar_p(t.s));
  EXPECT_EQ(t.transcript(),
            "pane| \npane| \nnote| Diagnosing rule redundancies |  The rule base RUtest.AUB has "
            "no redundant rules!\n");
}

// The pairs are reported once each; a report whose save is cancelled leaves them for the next.
TEST(RedundancyReport, EachPairOnceAlsoAfterACancelledSave) {
  // Rules 1 and 2 have the same conditions in another order and rule 3 a part of them, so each of
  // the three pairs nests; the scripted answers are read by the save offers of the reports below.
  RuleBaseSession t({{1, "k", {"a", "b"}}, {2, "k", {"b", "a"}}, {3, "k", {"a"}}}, "yes\nfile\nno");
  WorkBudget budget;
  bool stopped = false;
  ASSERT_FALSE(wyznacz_nadmiar_p(t.s, budget, stopped));
  ASSERT_EQ(t.s.verification.reguly_nadmiarowe_n1.size(), 3u);  // (1,2), (1,3), (2,3)

  // Counts the sections of the report text; three each time shows the pairs are written once, not
  // once more per report.
  const auto sections = [&] {
    std::size_t n = 0;
    const std::string& report = t.report();
    for (std::size_t at = report.find(" redundant."); at != std::string::npos;
         at = report.find(" redundant.", at + 1))
      ++n;
    return n;
  };
  // The cancelled save keeps the three pairs stored for the next report.
  EXPECT_FALSE(rule_base_diagnosis(t.s, kRedundancyReport));  // the save is cancelled
  EXPECT_EQ(sections(), 3u);
  EXPECT_EQ(t.s.verification.reguly_nadmiarowe_n1.size(), 3u);
  EXPECT_TRUE(rule_base_diagnosis(t.s, kRedundancyReport));  // written again, then not saved
  EXPECT_EQ(sections(), 3u);
  // Once the save is declined the pairs are gone from `reguly_nadmiarowe_n1`, while the three
  // flattened pairs stay in `para_splaszczona_n1`.
  EXPECT_TRUE(t.s.verification.reguly_nadmiarowe_n1.empty());
  EXPECT_EQ(t.s.verification.para_splaszczona_n1.size(), 3u);
  t.transcript();
  // Chosen once more: the pairs have gone with the report, which is said, with how to test again.
  EXPECT_TRUE(rule_base_diagnosis(t.s, kRedundancyReport));
  // The third choice adds no section: the report text still holds the three from before, and the
  // message says the pairs were reported.
  EXPECT_EQ(sections(), 3u);
  EXPECT_NE(t.transcript().find("have been reported.\\n\\nTo test again, load the Rule Base again"),
            std::string::npos);
}

}  // namespace
}  // namespace qorm::verification
