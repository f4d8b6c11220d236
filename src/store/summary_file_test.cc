// Tests of the chaining summary file.
#include "store/summary_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::store {
namespace {

using qorm::testing::TestSession;

// A finished consultation's state: what the summary reads.
void consultation(Session& s) {
  // These rows cover the cases the summary sorts out: the "No condition" row, a constraint member
  // and a negation, a row listed nowhere, and values of -1, 1, 0 and a fraction.
  auto& cf = s.inference.wypadkowa_prbd;
  cf.add({"No condition", 1.0});
  cf.add({"flat_battery", -1.0});
  cf.add({"nflat_battery", 1.0});
  cf.add({"petrol", -1.0});   // a member of an exact constraint
  cf.add({"ndiesel", -1.0});  // its negation, diesel, is one
  cf.add({"wet", -0.4});      // listed nowhere
  cf.add({"cold", 0.0});
  cf.add({"no_start", 0.87});
  // Constraint 1 names petrol and diesel, which is what keeps petrol and ndiesel out of the facts
  // section below.
  s.store.constraint.add({1, {"petrol", "diesel"}});
  // A name that reads as a number equal to its value, like "5", is left out. " 2 " reads as 2 but
  // holds 3, so it is printed with its spaces.
  s.inference.zmienna_ustalona.add({"5", 5.0});  // a numeric constant
  s.inference.zmienna_ustalona.add({"x", 2.5});
  s.inference.zmienna_ustalona.add({" 2 ", 3.0});  // reads as 2, not its value
}

TEST(Summary, ListsLabelsFactsAndArgumentValues) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  const std::string path = (dir.path() / "summary.txt").string();
  // The script answers "yes" to the save question, then gives `path` to the file dialog.
  TestSession t("yes\nfile " + path + "\n");
  consultation(t.s);
  t.s.inference.etykieta.add({"Ford, cold morning"});
  t.s.inference.etykieta.add({"second label"});
  podsumowanie(t.s);
  // Lines end in CR LF and facts keep table order. -1 prints as "-1.0", while 1 and 0 print
  // without decimals; "No condition", petrol, ndiesel and wet are left out.
  EXPECT_EQ(dir.read("summary.txt"),
            "Labels of summary: \r\n"
            "    Ford, cold morning\r\n"
            "    second label\r\n"
            "Chaining summary: facts\r\n"
            "    flat_battery(-1.0)\r\n"
            "    nflat_battery(1)\r\n"
            "    cold(0)\r\n"
            "    no_start(0.87)\r\n"
            "Chaining summary: argument values\r\n"
            "    x = 2.5\r\n"
            "     2  = 3\r\n");
  EXPECT_EQ(t.transcript(),
            "ask| Chaining summary | Save the chaining summary? -> yes\n"
            "file| save *.txt | Declare name of new summary file -> " +
                path +
                "\n"
                "pane|  Summary " +
                path +
                " has been saved.\n"
                "note| Summary |  Summary " +
                path + " has been saved.\n");
  // The summary file name is held only while writing and is gone once podsumowanie returns.
  EXPECT_TRUE(t.s.store.nazwa_podsumowania.empty());
  EXPECT_EQ(t.report(), "");
}

TEST(Summary, WithoutLabelsOrAnExactConstraintBase) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  TestSession t("yes\nfile s.txt\n");
  t.s.inference.wypadkowa_prbd.add({"No condition", 1.0});
  t.s.inference.wypadkowa_prbd.add({"petrol", -1.0});
  podsumowanie(t.s);
  // Without an exact constraint base petrol is listed. Both headings appear even with no labels or
  // argument values.
  EXPECT_EQ(dir.read("s.txt"),
            "Labels of summary: \r\n"
            "Chaining summary: facts\r\n"
            "    petrol(-1.0)\r\n"
            "Chaining summary: argument values\r\n");
}

TEST(Summary, DeclinedOrCancelledWritesNothing) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  // The first call is declined. The second is accepted, but the file dialog returns no name, so no
  // file is made.
  TestSession t("no\nyes\nfile\n");
  consultation(t.s);
  podsumowanie(t.s);
  podsumowanie(t.s);
  EXPECT_EQ(t.transcript(),
            "ask| Chaining summary | Save the chaining summary? -> no\n"
            "ask| Chaining summary | Save the chaining summary? -> yes\n"
            "file| save *.txt | Declare name of new summary file\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Summary, ThatCannotBeWrittenIsReportedAndNothingIsLeft) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  // A non-empty directory stands where the summary file would go, so the write fails.
  std::filesystem::create_directories(dir.path() / "taken.txt" / "inside");
  TestSession t("file " + (dir.path() / "taken.txt").string() + "\n");
  consultation(t.s);
  EXPECT_FALSE(podsumowanie_1(t.s));
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("note| Attention error! | The summary file " +
                      (dir.path() / "taken.txt").string() + " could not be written:"),
            std::string::npos)
      << seen;
  EXPECT_EQ(seen.find("has been saved"), std::string::npos);
  // The failed write leaves the directory as it was, and the name held while writing is dropped on
  // this path too.
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken.txt"));
  EXPECT_TRUE(t.s.store.nazwa_podsumowania.empty());
}

}  // namespace
}  // namespace qorm::store
