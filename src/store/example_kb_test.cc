// The bundled example knowledge base: it loads cleanly, finds its side files, and its askables,
// askables file and a consultation's summary file match the golden files in testdata/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/files_match.h"
#include "store/askable_conditions.h"
#include "store/askables_file.h"
#include "store/lists.h"
#include "store/model_lists.h"
#include "store/naming_checks.h"
#include "store/sections.h"
#include "store/side_file_paths.h"
#include "store/summary_file.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::store {
namespace {

namespace fs = std::filesystem;
using qorm::testing::TestSession;

// Found from this source file, wherever the test runs.
const fs::path kHere = fs::path(__FILE__).parent_path();
const fs::path kBases = kHere / "../../examples/BASES";
const fs::path kGolden = kHere / "testdata";

void load_base(Section section, const std::string& file) {
  LoadError error;
  ASSERT_TRUE(load_section(section, (kBases / file).string(), error))
      << file << ": error " << error.number << " at " << error.position << " in " << error.line;
}

// The store's share of loading every base of the example, in the order a user loads them.
void load_example(Session& s) {
  Tables& t = s.store;
  load_base(rule_base_section(t), "RUCAR.AUB");
  t.nazwa_re_pelna.add({(kBases / "RUCAR.AUB").string()});
  t.nazwa_re.add_front({"RUCAR.AUB"});
  s.shell.wyroznik.add({"CAR"});
  const facts::Strings askable = wyznacz_warunki_dopytywalne(s);
  pamietaj_liste_dopytywalnych(s, askable);
  pamietaj_warunki_dopytywalne(s, askable);
  ASSERT_TRUE(testowanie_dopytywalnosci_faktow(s));

  load_base(model_base_section(t), "MOCAR.AUB");
  t.nazwa_mo.add_front({"MOCAR.AUB"});
  wyznacz_i_pamietaj_argumenty_modeli(s);
  wyznacz_i_pamietaj_wnioski_modeli(s);
  wyznacz_i_pamietaj_warunki_stosowania_modeli(s);
  wyznacz_i_pamietaj_wyniki_modeli(s);
  ASSERT_TRUE(redukuj_warunki_dopytywalne(s));
  ASSERT_TRUE(wyznacz_dopytywalne_zmienne(s));
  ASSERT_TRUE(wyznacz_warunki_i_argumenty_dopytywalne(s));
  ASSERT_TRUE(wnioski_modeli_a_wnioski_regul(s));
  ASSERT_TRUE(testowanie_dopytywalnosci_argumentow(s));

  load_base(constraint_base_section(t), "ECCAR.AUB");
  t.nazwa_og.add_front({"ECCAR.AUB"});
  load_base(uncertain_constraint_base_section(t), "UCCAR.AUB");
  t.nazwa_op.add_front({"UCCAR.AUB"});
  load_base(advice_base_section(t), "ADCAR.AUB");
  t.nazwa_ra.add_front({"ADCAR.AUB"});
  load_base(graphics_base_section(t), "GRCAR.AUB");
  t.nazwa_gr.add_front({(kBases / "GRCAR.AUB").string()});
  load_base(sound_base_section(t), "SOCAR.AUB");
  t.nazwa_me.add_front({(kBases / "SOCAR.AUB").string()});
}

// Compares `actual` with the golden file `name`; UPDATE_GOLDEN=1 in the environment rewrites it.
void expect_golden(const std::string& name, const std::string& actual) {
  const fs::path path = kGolden / name;
  if (std::getenv("UPDATE_GOLDEN") != nullptr) {
    fs::create_directories(kGolden);
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no golden file " << path << "; run with UPDATE_GOLDEN=1 to write it";
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual, expected.str()) << name;
}

std::string listed(const std::string& heading, const FactTable<facts::StrList>& table) {
  std::string text = heading + ":\n";
  for (const std::string& name : table.first()->items) text += "   " + name + "\n";
  return text;
}

TEST(ExampleKnowledgeBase, LoadsWithoutAFaultAndItsAskablesAreAsExpected) {
  TestSession t;
  load_example(t.s);
  EXPECT_EQ(t.transcript(), "");  // no check had anything to say
  const Tables& st = t.s.store;
  EXPECT_EQ(st.rule.size(), 13u);
  EXPECT_EQ(st.model_b.size() + st.model_e.size() + st.model_lin.size() + st.model_poly.size(), 9u);
  expect_golden(
      "example_askables.txt",
      listed("Askable conditions of the rule base", st.lista_warunkow_dopytywalnych) +
          listed("Askable conditions shown with the model base",
                 st.lista_wszystkich_dopytywalnych_dla_wyswietlania) +
          listed("Askable arguments", st.lista_argumentow_dopytywalnych) +
          listed("Askable conditions and arguments", st.lista_warunkow_i_argumentow_dopytywalnych) +
          listed("Arguments of arithmetical models", st.lista_argumentow_modeli) +
          listed("Results of arithmetical models", st.lista_wynikow_modeli) +
          listed("Conclusions of relational models", st.lista_wnioskow_modeli) +
          listed("Go-ahead conditions", st.lista_warunkow_stosowania));
}

TEST(ExampleKnowledgeBase, ConstraintsHoldOnlyAskableConditions) {
  TestSession t;
  load_example(t.s);
  const facts::Strings& joint = t.s.store.lista_warunkow_i_argumentow_dopytywalnych.first()->items;
  auto askable = [&](const std::string& c) {
    const std::string plain = !c.empty() && c.front() == 'n' ? c.substr(1) : c;
    return std::find(joint.begin(), joint.end(), c) != joint.end() ||
           std::find(joint.begin(), joint.end(), plain) != joint.end();
  };
  for (const facts::constraint& c : t.s.store.constraint.rows()) {
    EXPECT_GE(c.conditions.size(), 2u) << c.no;
    for (const std::string& member : c.conditions) EXPECT_TRUE(askable(member)) << member;
  }
  for (const facts::constraint& c : t.s.store.constraint_u.rows()) {
    EXPECT_GE(c.conditions.size(), 2u) << c.no;
    for (const std::string& member : c.conditions) EXPECT_TRUE(askable(member)) << member;
  }
}

// The side files are lower-case on disk while the masks and the advice names are not.
TEST(ExampleKnowledgeBase, FindsEverySideFile) {
  TestSession t;
  load_example(t.s);
  qorm::testing::InDirectory in(kBases);
  for (const char* pattern :
       {"..\\ADVICES\\CAR\\*.HLP", "..\\GRAPHICS\\CAR\\*.BMP", "..\\SOUNDS\\CAR\\*.WAV"})
    EXPECT_TRUE(platform::any_file_matches(pattern)) << pattern;
  EXPECT_TRUE(platform::file_exists("..\\ABSTRACTS\\CAR.ABS"));
  for (const facts::advice& a : t.s.store.advice.rows())
    EXPECT_TRUE(first_existing({*nazwa_pelna_rady(t.s, a.file)})) << a.file;
  for (const auto* table : {&t.s.store.graphics, &t.s.store.ngraphics})
    for (const facts::attachment& g : table->rows())
      EXPECT_TRUE(first_existing(nazwa_pelna_grafiki(t.s, g.file))) << g.file;
  for (const auto* table : {&t.s.store.sounds, &t.s.store.nsounds})
    for (const facts::attachment& w : table->rows())
      EXPECT_TRUE(first_existing(nazwa_pelna_melodii(t.s, w.file))) << w.file;
}

TEST(ExampleKnowledgeBase, AskablesFile) {
  qorm::testing::TempDir dir;
  TestSession t("file " + (dir.path() / "askables.txt").string() + "\n");
  load_example(t.s);
  zachowaj(t.s);
  ASSERT_EQ(t.s.store.nazwa_pliku_war_arg.size(), 1u);
  expect_golden("example_askables_file.txt", dir.read("askables.txt"));
}

// The state a backward consultation on flat_battery leaves: a cold morning (declared), the
// engine does not turn over, silence on the key, dim lights, an old battery.
TEST(ExampleKnowledgeBase, SummaryFileOfAConsultation) {
  qorm::testing::TempDir dir;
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
  for (const auto& [name, cf] : established) t.s.inference.wypadkowa_prbd.add({name, cf});
  for (const auto& [name, value] : {std::pair<const char*, double>{"tank_capacity", 50},
                                    {"battery_voltage", 11.9},
                                    {"battery_age", 7},
                                    {"outside_temperature", -8},
                                    {"oil_drag", 502.4},
                                    {"12.2", 12.2}})
    t.s.inference.zmienna_ustalona.add({name, value});
  podsumowanie(t.s);
  expect_golden("example_summary.txt", dir.read("summary.txt"));
}

}  // namespace
}  // namespace qorm::store
