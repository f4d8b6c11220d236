// The bundled example knowledge base: it loads cleanly, finds its side files, and its askables
// and askables file match the golden files in testdata/.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/files_match.h"
#include "store/askable_conditions.h"
#include "store/askables_file.h"
#include "store/lists.h"
#include "store/model_lists.h"
#include "store/naming_checks.h"
#include "store/sections.h"
#include "store/side_file_paths.h"
#include "testing/golden_file.h"
#include "testing/in_directory.h"
#include "testing/knowledge_base.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::store {
namespace {

namespace fs = std::filesystem;
using TestSession = qorm::testing::TestSession<Session>;

// Found from this source file, wherever the test runs.
const fs::path kHere = fs::path(__FILE__).parent_path();
// Both directories are resolved from this source file's own directory, so the test finds the
// example whatever the working directory.
const fs::path kBases = kHere / "../../examples/BASES";
const fs::path kGolden = kHere / "testdata";

// An ASSERT inside a void helper returns only from the helper. load_example and the test go on
// after a failed load, and the checks that follow report on a partly loaded example.
void load_base(Section section, const std::string& file) {
  LoadError error;
  ASSERT_TRUE(load_section(section, (kBases / file).string(), error))
      << file << ": error " << error.number << " at " << error.position << " in "
      << error.line.text;
}

// The store's share of loading every base of the example, in the order a user loads them.
void load_example(Session& s) {
  // The order matters: each check after a load fills derived lists from what is already loaded,
  // and these are the lists the askables golden file and the constraint test read.
  Tables& t = s.store;
  qorm::testing::load_rule_base_file(s, (kBases / "RUCAR.AUB").string());
  ASSERT_TRUE(testowanie_dopytywalnosci_faktow(s));
  qorm::testing::load_model_base_file(s, (kBases / "MOCAR.AUB").string());
  ASSERT_TRUE(wnioski_modeli_a_wnioski_regul(s));
  ASSERT_TRUE(testowanie_dopytywalnosci_argumentow(s));

  // The constraint and advice bases are recorded by bare file name, while graphics and sound are
  // recorded by full path.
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

void expect_golden(const std::string& name, const std::string& actual) {
  qorm::testing::expect_golden(kGolden / name, actual);
}

// A derived table holds one list, that of the latest computation, so its first row is the whole
// list.
std::string listed(const std::string& heading, const FactTable<facts::StrList>& table) {
  std::string text = heading + ":\n";
  for (const std::string& name : table.first()->items) text += "   " + name + "\n";
  return text;
}

// An empty transcript means no check wrote a message. The counts are 13 rules and 9 models spread
// over the four model kinds.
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

// Each constraint needs at least two members. A member passes when it, or the same text without
// one leading 'n', is in the joint list of askable conditions and arguments; "nx", for example,
// passes when "x" is listed.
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
  // Working from the bases directory lets the relative, backslash-separated masks and file names
  // resolve as they do for a user.
  qorm::testing::InDirectory in(kBases);
  for (const char* pattern :
       {"..\\ADVICES\\CAR\\*.HLP", "..\\GRAPHICS\\CAR\\*.BMP", "..\\SOUNDS\\CAR\\*.WAV"})
    EXPECT_TRUE(platform::any_file_matches(pattern)) << pattern;
  EXPECT_TRUE(platform::file_exists("..\\ABSTRACTS\\CAR.ABS"));
  // An advice path comes back as one value, dereferenced and wrapped in a list, while graphics and
  // sound lookups already give candidate lists. first_existing succeeds when any candidate exists.
  for (const facts::advice& a : t.s.store.advice.rows())
    EXPECT_TRUE(first_existing({*nazwa_pelna_rady(t.s, a.file)})) << a.file;
  // The plain and the n-prefixed graphics and sound tables are each checked.
  for (const auto* table : {&t.s.store.graphics, &t.s.store.ngraphics})
    for (const facts::attachment& g : table->rows())
      EXPECT_TRUE(first_existing(nazwa_pelna_grafiki(t.s, g.file))) << g.file;
  for (const auto* table : {&t.s.store.sounds, &t.s.store.nsounds})
    for (const facts::attachment& w : table->rows())
      EXPECT_TRUE(first_existing(nazwa_pelna_melodii(t.s, w.file))) << w.file;
}

// The session's scripted input answers zachowaj's file prompt with a path inside the temporary
// directory. One recorded file name shows the save was registered, and the written file must match
// the golden text byte for byte.
TEST(ExampleKnowledgeBase, AskablesFile) {
  qorm::testing::TempDir dir;
  TestSession t("file " + (dir.path() / "askables.txt").string() + "\n");
  load_example(t.s);
  zachowaj(t.s);
  ASSERT_EQ(t.s.store.nazwa_pliku_war_arg.size(), 1u);
  expect_golden("example_askables_file.txt", dir.read("askables.txt"));
}

}  // namespace
}  // namespace qorm::store
