// Tests of the askable conditions and arguments file: its layouts and the choice of its file.
#include "store/askables_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/in_directory.h"
#include "testing/special_files.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::store {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

struct Bases {
  bool rules, models, constraints;
};

// Askable conditions cold, damp, hot, wet (hot concluded by a relational model, so not shown
// with a model base) and askable arguments area, temp; exact constraints tie some of them.
void load(Session& s, const Bases& b) {
  Tables& t = s.store;
  if (b.rules) {
    t.nazwa_re.add({"RUCAR.AUB"});
    t.lista_warunkow_dopytywalnych.add({{"cold", "damp", "hot", "wet"}});
  }
  if (b.models) {
    t.nazwa_mo.add({"MOCAR.AUB"});
    t.lista_wszystkich_dopytywalnych_dla_wyswietlania.add({{"cold", "damp", "wet"}});
    t.lista_argumentow_dopytywalnych.add({{"area", "temp"}});
  }
  if (b.constraints) {
    t.nazwa_og.add({"ECCAR.AUB"});
    t.constraint.add({1, {"hot", "cold"}});
    t.constraint.add({2, {"x", "y"}});               // no askable member: not written
    t.constraint.add({3, {"damp", "wet", "cold"}});  // cold is noted against 1 only
    t.constraint.add({4, {"temp", "ntemp"}});
  }
  // An uncertain constraint base plays no part.
  t.nazwa_op.add({"UCCAR.AUB"});
  t.constraint_u.add({1, {"cold", "area"}});
}

TEST(AskablesFile, LayoutForEachSetOfLoadedBases) {
  struct Case {
    Bases bases;
    const char* file;
  };
  const Case cases[] = {
      {{true, false, false},
       "Non-exclusive Askable Conditions for Rule Base RUCAR.AUB\r\n"
       "   cold\r\n   damp\r\n   hot\r\n   wet\r\n"
       "\r\n"},
      {{true, false, true},
       "Non-exclusive Askable Conditions for Rule Base RUCAR.AUB\r\n"
       "\r\n"
       "\r\n"},
      {{true, true, false},
       "Non-exclusive Askable Conditions for Rule Base RUCAR.AUB\r\n"
       "and Model Base MOCAR.AUB\r\n"
       "   cold\r\n   damp\r\n   wet\r\n"
       "\r\n"
       "Askable Arguments for Model Base MOCAR.AUB\r\n"
       "   area\r\n   temp\r\n"},
      {{true, true, true},
       "Non-exclusive Askable Conditions for Rule Base RUCAR.AUB\r\n"
       "and Model Base MOCAR.AUB\r\n"
       "Non-exclusive Askable Conditions for Rule Base  RUCAR.AUB\r\n"
       "   hot#   cold#\r\n"
       "   damp#   wet#   cold#\r\n"
       "Non-exclusive Askable Conditions for Model Base MOCAR.AUB\r\n"
       "   temp#   ntemp#\r\n"
       "Askable Arguments for Model Base MOCAR.AUB\r\n"
       "   area\r\n"},
      {{false, true, true},
       "\r\n"
       "\r\n"
       "Askable Arguments for Model Base MOCAR.AUB\r\n"},
  };
  for (const Case& c : cases) {
    qorm::testing::TempDir dir;
    qorm::testing::InDirectory in(dir.path());
    TestSession t("file " + (dir.path() / "askables.txt").string() + "\n");
    load(t.s, c.bases);
    zachowaj(t.s);
    EXPECT_EQ(dir.read("askables.txt"), c.file)
        << c.bases.rules << c.bases.models << c.bases.constraints;
    ASSERT_EQ(t.s.store.nazwa_pliku_war_arg.size(), 1u);
    EXPECT_EQ(t.s.store.nazwa_pliku_war_arg.first()->value, (dir.path() / "askables.txt").string());
  }
}

TEST(AskablesFile, AnExistingFileIsOverwrittenOnlyWhenTheUserAgrees) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  dir.write("old.txt", "keep me");
  const std::string old = (dir.path() / "old.txt").string();
  TestSession t("file " + old + "\nno\nfile " + old + "\nyes\n");
  load(t.s, {true, false, false});
  zachowaj(t.s);
  EXPECT_EQ(t.transcript(),
            "file| save *.txt | Load Askable Conditions and Arguments file -> " + old +
                "\n"
                "ask| Overwrite existing Askable Conditions and Arguments File | An Askable "
                "Conditions and Arguments File named:  " +
                old +
                "already exists! . Do you wish to "
                "overwrite it with new contents? -> no\n"
                "pane|        No\n"
                "file| save *.txt | Load Askable Conditions and Arguments file -> " +
                old +
                "\n"
                "ask| Overwrite existing Askable Conditions and Arguments File | An Askable "
                "Conditions and Arguments File named:  " +
                old +
                "already exists! . Do you wish to "
                "overwrite it with new contents? -> yes\n"
                "note|  | Existing Askable Conditions and Arguments File " +
                old +
                " has been "
                "overwritten.\n");
  EXPECT_NE(dir.read("old.txt"), "keep me");
}

// A name that cannot be written, new in a folder that does not exist or one the user agrees to
// overwrite (a folder, a named pipe, a file the user may not write), gets the refusal alone: no
// note says it has been overwritten, and no file is named as the askables file.
TEST(AskablesFile, AWriteThatFailsIsRefusedAloneAndNamesNoFile) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  std::filesystem::create_directories(dir.path() / "folder.txt");
  ASSERT_TRUE(qorm::testing::make_named_pipe(dir.path() / "pipe.txt"));
  const std::filesystem::path read_only = dir.write("read_only.txt", "keep me");
  std::filesystem::permissions(read_only, std::filesystem::perms::owner_read);
  const struct {
    const char* name;
    const char* answers;  // to the question whether to overwrite it
  } cases[] = {{"no/such/dir/askables.txt", ""},
               {"folder.txt", "yes\n"},
               {"pipe.txt", "yes\n"},
               {"read_only.txt", "yes\n"}};
  for (const auto& [name, answers] : cases) {
    const std::string file = (dir.path() / name).string();
    TestSession t("file " + file + "\n" + answers);
    load(t.s, {true, false, false});
    zachowaj(t.s);
    const std::string seen = t.transcript();
    EXPECT_EQ(seen.find("has been overwritten"), std::string::npos) << seen;
    EXPECT_NE(seen.find("note| Attention error! | The Askable Conditions and Arguments File " +
                        file + " could not be written:"),
              std::string::npos)
        << seen;
    EXPECT_TRUE(t.s.store.nazwa_pliku_war_arg.empty()) << name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.txt"));
  EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "pipe.txt"));
  EXPECT_EQ(dir.read("read_only.txt"), "keep me");
}

TEST(AskablesFile, RefusedAndThenCancelledLeavesTheOldFileAndNoName) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  dir.write("old.txt", "keep me");
  TestSession t("file " + (dir.path() / "old.txt").string() + "\nno\nfile\n");
  load(t.s, {true, true, true});
  zachowaj(t.s);
  EXPECT_EQ(dir.read("old.txt"), "keep me");
  EXPECT_TRUE(t.s.store.nazwa_pliku_war_arg.empty());
}

TEST(AskablesFile, CollectsAgainFromScratchEachTime) {
  qorm::testing::TempDir dir;
  qorm::testing::InDirectory in(dir.path());
  TestSession t("file " + (dir.path() / "a.txt").string() + "\nfile\n");
  load(t.s, {true, true, true});
  zachowaj(t.s);
  t.s.store.nazwa_og.clear();
  zachowaj(t.s);  // cancelled, but collected without the constraints
  EXPECT_EQ(t.s.store.war_dopyt.size(), 3u);
  EXPECT_EQ(t.s.store.arg_dopyt.size(), 2u);
  EXPECT_TRUE(t.s.store.numer_ograniczenia_dla_bazy_modeli.empty());
}

}  // namespace
}  // namespace qorm::store
