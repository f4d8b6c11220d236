// Tests of the chaining summary file.
#include "inference/summary_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/sections.h"
#include "testing/golden_file.h"
#include "testing/in_directory.h"
#include "testing/knowledge_base.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::inference {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// A finished consultation's state: what the summary reads.
void consultation(Session& s) {
  // These resultant CFs are added in table order, and the summary reads them in two passes.
  auto& cf = s.inference.wypadkowa_prbd;
  // "No condition" is left out of both fact lists.
  cf.add({"No condition", 1.0});
  // flat_battery is -1 and belongs to no constraint, so it is listed in the first pass as
  // "(-1.0)".
  cf.add({"flat_battery", -1.0});
  cf.add({"nflat_battery", 1.0});
  cf.add({"petrol", -1.0});   // a member of an exact constraint
  cf.add({"ndiesel", -1.0});  // its negation, diesel, is one
  // -0.4 is neither -1 nor 0 or more, so wet is listed nowhere in the summary.
  cf.add({"wet", -0.4});      // listed nowhere
  // A CF of 0 counts as 0 or more, and it prints as "cold(0)".
  cf.add({"cold", 0.0});
  cf.add({"no_start", 0.87});
  s.store.constraint.add({1, {"petrol", "diesel"}});
  s.inference.zmienna_ustalona.add({"5", 5.0});  // a numeric constant
  s.inference.zmienna_ustalona.add({"x", 2.5});
  s.inference.zmienna_ustalona.add({" 2 ", 3.0});  // reads as 2, not its value
}

TEST(Summary, ListsLabelsFactsAndArgumentValues) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  const std::string path = (dir.path() / "summary.txt").string();
  // The script answers the question with yes and names the file in the save dialog.
  TestSession t("yes\nfile " + path + "\n");
  consultation(t.s);
  t.s.inference.etykieta.add({"Ford, cold morning"});
  t.s.inference.etykieta.add({"second label"});
  podsumowanie(t.s);
  // All -1 entries come first, then those of 0 or more. The first group is written as the fixed
  // text "-1.0", and the second through real_text, giving "1", "0" and "0.87". Every line ends in
  // CR LF, and the labels keep their commas.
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
  // The file name is held in nazwa_podsumowania only while the file is written, and it is cleared
  // afterwards.
  EXPECT_TRUE(t.s.store.nazwa_podsumowania.empty());
  // The report stays empty, because the saved message goes only to the pane and the note.
  EXPECT_EQ(t.report(), "");
}

TEST(Summary, WithoutLabelsOrAnExactConstraintBase) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  TestSession t("yes\nfile s.txt\n");
  t.s.inference.wypadkowa_prbd.add({"No condition", 1.0});
  // With no constraints loaded, petrol is not left out, so it appears in the facts.
  t.s.inference.wypadkowa_prbd.add({"petrol", -1.0});
  podsumowanie(t.s);
  EXPECT_EQ(dir.read("s.txt"),
            "Labels of summary: \r\n"
            "Chaining summary: facts\r\n"
            "    petrol(-1.0)\r\n"
            "Chaining summary: argument values\r\n");
}

TEST(Summary, DeclinedOrCancelledWritesNothing) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  // The first call is declined. The second call is accepted, but its file dialog is cancelled with
  // an empty answer.
  TestSession t("no\nyes\nfile\n");
  consultation(t.s);
  podsumowanie(t.s);
  podsumowanie(t.s);
  EXPECT_EQ(t.transcript(),
            "ask| Chaining summary | Save the chaining summary? -> no\n"
            "ask| Chaining summary | Save the chaining summary? -> yes\n"
            "file| save *.txt | Declare name of new summary file\n");
  // Neither call creates a file.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A summary that cannot be written is reported and asked for again, until it is written under
// another name or the user cancels.
TEST(Summary, ThatCannotBeWrittenIsReportedAndAskedForAgain) {
  for (const bool cancelled : {false, true}) {
    qorm::testing::TempDir dir;
    qorm::testing::InDirectory in(dir.path());
    // taken.txt is a directory with something inside it, so writing a file under that name fails.
    std::filesystem::create_directories(dir.path() / "taken.txt" / "inside");
    const std::string taken = (dir.path() / "taken.txt").string();
    // The script tries taken.txt twice, then either cancels the dialog or names free.txt.
    TestSession t("file " + taken + "\nfile " + taken + "\n" +
                  (cancelled ? "file\n" : "file free.txt\n"));
    consultation(t.s);
    // podsumowanie_1 returns true only when a file was written.
    EXPECT_EQ(podsumowanie_1(t.s), !cancelled);
    const std::string seen = t.transcript();
    const std::string failed =
        "note| Attention error! | The summary file " + taken + " could not be written:";
    const std::size_t first = seen.find(failed);
    ASSERT_NE(first, std::string::npos) << seen;
    // The failure is reported once for each of the two attempts on taken.txt.
    EXPECT_NE(seen.find(failed, first + 1), std::string::npos) << seen;
    EXPECT_EQ(seen.find("has been saved") != std::string::npos, !cancelled) << seen;
    EXPECT_EQ(dir.read("free.txt").empty(), cancelled);
    // The failed writes leave the directory in place.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken.txt"));
    // The name table is cleared after every attempt, whether it failed or not.
    EXPECT_TRUE(t.s.store.nazwa_podsumowania.empty());
  }
}

// The bases of the example that the summary reads: the rule base and the exact constraints.
const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();
// Loads the example's rule base file and its exact constraint base file.
void load_example(Session& s) {
  const std::filesystem::path bases = kHere / "../../examples/BASES";
  qorm::testing::load_rule_base_file(s, (bases / "RUCAR.AUB").string());
  qorm::testing::read_base_file(store::constraint_base_section(s.store),
                                (bases / "ECCAR.AUB").string());
}

// The state a backward consultation on flat_battery leaves: a cold morning (declared), the
// engine does not turn over, silence on the key, dim lights, an old battery.
TEST(Summary, OfAConsultationOfTheExample) {
  qorm::testing::TempDir dir;
  // There is no InDirectory here, so the file is named by its full path in the temporary
  // directory.
  TestSession t("yes\nfile " + (dir.path() / "summary.txt").string() + "\n");
  load_example(t.s);
  t.s.inference.etykieta.add({"Saturday, 7 a.m., car parked outside"});
  const std::pair<const char*, double> established[] = {
      {"No condition", 1.0},        {"cold_weather", 0.6},    {"ncold_weather", -0.6},
      {"engine_cranks", -1.0},      {"nengine_cranks", 1.0},  {"silence_on_key", 1.0},
      {"nsilence_on_key", -1.0},    {"clicking_noise", -1.0}, {"grinding_noise", -1.0},
      {"lights_dim", 0.8},          {"nlights_dim", -0.8},    {"starter_circuit_dead", 0.72},
      {"battery_voltage_low", 0.9}, {"battery_old", 1.0},     {"nbattery_old", -1.0},
      {"flat_battery", 0.85},       {"nflat_battery", -0.85}, {"thick_oil", -0.3},
  };
  // Each established name is added with its CF, in the order listed.
  for (const auto& [name, cf] : established) t.s.inference.wypadkowa_prbd.add({name, cf});
  for (const auto& [name, value] : {std::pair<const char*, double>{"tank_capacity", 50},
                                    {"battery_voltage", 11.9},
                                    {"battery_age", 7},
                                    {"outside_temperature", -8},
                                    {"oil_drag", 502.4},
                                    {"12.2", 12.2}})
    t.s.inference.zmienna_ustalona.add({name, value});
  podsumowanie(t.s);
  // The written summary must match the golden file exactly.
  qorm::testing::expect_golden(kHere / "testdata/example_summary.txt", dir.read("summary.txt"));
}

}  // namespace
}  // namespace qorm::inference
