/*
 * Checks the load helpers against a ScriptedSession, whose transcript lists each pane write as a
 * "pane| " line and each note as a "note| " line with its newlines escaped. The tests cover
 * recording the knowledge-base name, matching a further base to that name, the load-error report
 * with its caret, and the abstract path. Each case that must leave no trace uses a fresh session,
 * so its tables and transcript start empty.
 */
#include "shell/load_support.h"

#include <gtest/gtest.h>

#include "shell/scripted_session_for_test.h"
#include "store/bases.h"

namespace qorm::shell {
namespace {

TEST(PamietajWyroznikNazwy, RecordsTheNameAtTheEndAndTheExtensionInFront) {
  ScriptedSession t;
  // "old" is added first, so the check on rozszerzenie shows that the new rest went in front of
  // it.
  t.s.verification.rozszerzenie.add(facts::Str{"old"});
  ASSERT_TRUE(pamietaj_wyroznik_nazwy(t.s, "/kb/BASES/RUcars.AUB"));
  EXPECT_EQ(t.s.store.wyroznik.first()->value, "cars");
  EXPECT_EQ(t.s.verification.rozszerzenie.first()->value, ".AUB");
  // Names that yield no knowledge-base name must fail and record nothing in either table.
  for (const std::string name : {"/kb/R", "/kb/RU  "}) {
    ScriptedSession u;
    EXPECT_FALSE(pamietaj_wyroznik_nazwy(u.s, name)) << name;
    EXPECT_TRUE(u.s.store.wyroznik.empty());
    EXPECT_TRUE(u.s.verification.rozszerzenie.empty());
  }
}

// A rule base RUcars.AUB loaded as the knowledge base "cars".
void load_cars(Session& s) {
  s.store.nazwa_re.add(facts::Str{"RUcars.AUB"});
  s.store.wyroznik.add(facts::Str{"cars"});
}

TEST(Korespondencja, PassesOnlyTheKnowledgeBaseNameExactly) {
  ScriptedSession t;
  load_cars(t.s);
  // Both pass with no output, so "ECcars-2.AUB" must yield the same name, "cars".
  EXPECT_TRUE(korespondencja(t.s, "/kb/BASES/MOcars.AUB"));
  EXPECT_TRUE(korespondencja(t.s, "ECcars-2.AUB"));
  EXPECT_EQ(t.transcript(), "");
  // A difference only in case is enough to refuse the base and report it.
  EXPECT_FALSE(korespondencja(t.s, "/kb/BASES/MOCars.AUB"));
  EXPECT_EQ(t.transcript(),
            "pane| \n"
            "pane|  The chosen base \npane| \n"
            "pane|       MOCars.AUB\npane| \n"
            "pane|  is not compatible with the already loaded rule base  \npane| \n"
            "pane|       RUcars.AUB\npane| \n"
            "pane|  and therefore can not be loaded.\npane| \n"
            "note| Attention error! | The chosen base\\n   MOCars.AUB\\nis not compatible with "
            "the already loaded \\nelementary uncertain rule base\\n    RUcars.AUB\\nand "
            "therefore can not be loaded.\n");
}

// A rule base without a wyroznik entry refuses every further base; a session with no rule base
// accepts any.
TEST(Korespondencja, WithoutAKnowledgeBaseNameEveryFurtherBaseIsRefused) {
  ScriptedSession t;
  t.s.store.nazwa_re.add(facts::Str{"RUcars.AUB"});
  EXPECT_FALSE(korespondencja(t.s, "MOcars.AUB"));
  EXPECT_FALSE(korespondencja(t.s, "M"));
  ScriptedSession no_rule_base;
  EXPECT_TRUE(korespondencja(no_rule_base.s, "MOother.AUB"));
}

// An empty line has no column: the load's fallbacks tell of empty lines. A file that cannot be
// read is told by the load itself.
TEST(ObslugaBleduKonsultacji, LeavesAnEmptyLineAndErrorsOfNoLineToTheLoad) {
  // Three numbers that are not line faults, then two cases with a position of zero or below. None
  // may write anything or record blad.
  const struct {
    int number, position;
  } silent[] = {{1400, 5}, {1410, 5}, {1029, 5}, {1407, 0}, {1403, -1}};
  for (const auto& c : silent) {
    ScriptedSession t;
    EXPECT_FALSE(obsluga_bledu_konsultacji(
        t.s, "/kb/RUx.AUB", {.number = c.number, .line = {"bad", 1}, .position = c.position}));
    EXPECT_EQ(t.transcript(), "") << c.number << " " << c.position;
    EXPECT_TRUE(t.s.store.blad.empty());
  }
}

// Position 1 means column 1: no blanks, so the caret stands at the start of its line.
TEST(ObslugaBleduKonsultacji, PutsTheCaretUnderTheColumnAndRecordsTheError) {
  ScriptedSession t;
  EXPECT_FALSE(obsluga_bledu_konsultacji(t.s, "/kb/RUx.AUB",
                                         {.number = 1407, .line = {"rul(1)", 1}, .position = 1}));
  EXPECT_EQ(t.s.store.blad.first()->value, "error");
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("pane| \npane| \npane| Syntax error in file /kb/RUx.AUB\npane| rul(1)\n"
                      "pane| ^\n"),
            std::string::npos)
      << seen;
  // In the note, the empty blanks leave two escaped newlines between the quoted line and the
  // message.
  EXPECT_NE(seen.find("note| Exception handling | Syntax error in file RUx.AUB\\n\\nrul(1)\\n\\n"),
            std::string::npos)
      << seen;
}

// Every fault of a line is shown under its column: a number beyond its range, a line that begins
// with a character that ends a name; and a fault far into a long line, which is quoted around it.
TEST(ObslugaBleduKonsultacji, ShowsEveryFaultOfALineWhereItStands) {
  const struct {
    int number;
    std::string line;
    int position;
    const char* message;
  } cases[] = {
      {1031, "rule(2147483648,\"a\",[\"b\"],1,\"1\")", 5,
       "An integer lies outside the range -2147483647 to 2147483647."},
      {1030, "argument_known(\"volts\",1e400)", 23, "A real number is too large to be held."},
      {1407, ",rule(1,\"a\",[\"b\"],1,\"1\")", 1,
       "The line does not begin with the name of a fact of this base."},
  };
  // For these short lines the test takes the column to equal the position, so position minus one
  // blanks come before the caret.
  for (const auto& c : cases) {
    ScriptedSession t;
    EXPECT_FALSE(obsluga_bledu_konsultacji(t.s, "/kb/RUx.AUB",
                                           {.number = c.number,
                                            .line = store::quoted_line(c.line, c.position),
                                            .position = c.position}));
    EXPECT_TRUE(store::holds(t.s.store.blad, "error")) << c.number;
    const std::string seen = t.transcript();
    const std::string blanks(static_cast<std::size_t>(c.position - 1), ' ');
    EXPECT_NE(seen.find("pane| Syntax error in file /kb/RUx.AUB\npane| " + c.line + "\npane| " +
                        blanks + "^\npane| " + c.message),
              std::string::npos)
        << seen;
  }
  ScriptedSession t;
  // A 40000-character line. Only the caret followed by the start of the message is checked, since
  // the quoted text is not the whole line.
  const std::string far = "fact(\"" + std::string(40000, 'x') + "\" \"1\")";
  EXPECT_FALSE(obsluga_bledu_konsultacji(
      t.s, "/kb/RUx.AUB",
      {.number = 1409, .line = store::quoted_line(far, 40009), .position = 40009}));
  EXPECT_FALSE(t.s.store.blad.empty());
  EXPECT_NE(t.transcript().find("^\npane| After this argument"), std::string::npos);
}

TEST(WyznaczNazweOpisu, RecordsTheAbstractPathInFront) {
  ScriptedSession t;
  // With wyroznik empty, no path can be derived.
  EXPECT_FALSE(wyznacz_nazwe_opisu(t.s));
  t.s.store.opis.add(facts::Str{"older"});
  t.s.store.wyroznik.add(facts::Str{"cars"});
  // "older" stays behind the new path.
  ASSERT_TRUE(wyznacz_nazwe_opisu(t.s));
  EXPECT_EQ(t.s.store.opis.first()->value, "..\\ABSTRACTS\\cars.ABS");
}

}  // namespace
}  // namespace qorm::shell
