// Tests of the rule base's action entry: inspection, askable conditions, clearing, reports.
#include "store/rule_base.h"

#include <gtest/gtest.h>

#include "testing/temp_dir.h"
#include "testing/test_session.h"
#include "ui/errors.h"

namespace qorm::store {
namespace {

using facts::Strings;
using TestSession = qorm::testing::TestSession<Session>;

// The tables start empty, so first() on each returns exactly these rows: the path added at the end
// and the short name at the front.
void load_names(Session& s, const std::string& path) {
  s.store.nazwa_re_pelna.add({path});
  s.store.nazwa_re.add_front({"RUCAR.AUB"});
}

// The file ends in CR LF, and the expected text keeps only the LF. The pair {""} is the empty list
// that inspection returns alongside the text.
TEST(RuleBaseInspection, ReturnsTheFileWithoutCarriageReturnsAndSetsTheTitle) {
  qorm::testing::TempDir dir;
  const std::string path = dir.write("RUCAR.AUB", "rule(1,\"a\",[\"b\"],1,\"1\")\r\n").string();
  TestSession t;
  load_names(t.s, path);
  t.s.store.rule.add({1, "a", {"b"}, 1, "1"});
  const auto result = dzialanie_w_bazie_regul(t.s, 1);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, "rule(1,\"a\",[\"b\"],1,\"1\")\n");
  EXPECT_EQ(result->list, Strings{""});
  EXPECT_EQ(t.transcript(), "title| Inspection of Rule Base  RUCAR.AUB\n");

  // The file has gone since it was loaded: the run-time error ends the command.
  std::filesystem::remove(path);
  // The path and the rule are still loaded, so the read is attempted again and the missing file
  // throws instead of yielding nullopt.
  EXPECT_THROW(dzialanie_w_bazie_regul(t.s, 1), ui::RunTimeError);
}

TEST(RuleBaseInspection, FailsWithoutAWordWhenThereIsNothingToShow) {
  TestSession t;
  t.s.store.nazwa_re_pelna.add({"/no/such/RUCAR.AUB"});
  // The rule table is empty, so the nonexistent path is never opened: no throw, no title, empty
  // transcript.
  EXPECT_FALSE(dzialanie_w_bazie_regul(t.s, 1));  // no rule: the file is not even read
  EXPECT_EQ(t.transcript(), "");
}

// Both askable lists are present; the display list {"b"} wins over the rule base's {"a", "b"}, and
// the caption names neither base.
TEST(RuleBaseAskables, WithAModelBaseShowTheDisplayList) {
  TestSession t;
  t.s.store.nazwa_re.add({"RUCAR.AUB"});
  t.s.store.nazwa_mo.add({"MOCAR.AUB"});
  t.s.store.lista_warunkow_dopytywalnych.add({{"a", "b"}});
  t.s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.add({{"b"}});
  const auto result = dzialanie_w_bazie_regul(t.s, 2);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->list, Strings{"b"});
  EXPECT_EQ(result->text, "Askable conditions for rule base  while accounting for  model base");
  EXPECT_EQ(t.transcript(),
            "pane|      Askable conditions for rule base   RUCAR.AUB\n"
            "pane|       while accounting for  model base MOCAR.AUB\n");
  // The pane lines reach the transcript only; nothing goes to the report.
  EXPECT_EQ(t.report(), "");  // message-window lines only
}

// The first two heading lines stay in the transcript, and the fallback writes the third with a
// single leading space.
TEST(RuleBaseAskables, WithoutADisplayListFallBackToTheRuleBaseList) {
  TestSession t;
  t.s.store.nazwa_re.add({"RUCAR.AUB"});
  t.s.store.nazwa_mo.add({"MOCAR.AUB"});
  t.s.store.lista_warunkow_dopytywalnych.add({{"a", "b"}});
  const auto result = dzialanie_w_bazie_regul(t.s, 2);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->list, (Strings{"a", "b"}));
  EXPECT_EQ(result->text, "Askable conditions for rule base  RUCAR.AUB");
  EXPECT_EQ(t.transcript(),
            "pane|      Askable conditions for rule base   RUCAR.AUB\n"
            "pane|       while accounting for  model base MOCAR.AUB\n"
            "pane| Askable conditions for rule base   RUCAR.AUB\n");

  // With the model base and the rule base's list gone, both helpers fail even though the rule-base
  // name remains.
  t.s.store.lista_warunkow_dopytywalnych.clear();
  t.s.store.nazwa_mo.clear();
  EXPECT_FALSE(dzialanie_w_bazie_regul(t.s, 2));
}

// Option 4 must empty every rule-base table filled here, while the fact and disjunction tables
// keep their one row each.
TEST(RuleBaseClearing, CreatingClearsTheBaseButKeepsDeclaredFactsAndDisjunctions) {
  TestSession t;
  load_names(t.s, "/kb/RUCAR.AUB");
  t.s.store.rule.add({1, "a", {"b"}, 1, "1"});
  t.s.store.fact.add({"b", "1"});
  t.s.store.disjunctive_rule.add({"a"});
  t.s.store.dopytywalny.add({"b"});
  t.s.store.lista_warunkow_dopytywalnych.add({{"b"}});
  t.s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.add({{"b"}});
  t.s.store.lista_warunkow.add({{"b"}});
  t.s.store.lista_wnioskow_regul.add({{"a"}});
  t.s.store.lista_warunkow_i_argumentow_dopytywalnych.add({{"b"}});
  const auto result = dzialanie_w_bazie_regul(t.s, 4);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->list, Strings{""});
  const Tables& st = t.s.store;
  EXPECT_TRUE(st.rule.empty() && st.nazwa_re.empty() && st.nazwa_re_pelna.empty());
  EXPECT_TRUE(st.dopytywalny.empty() && st.lista_warunkow_dopytywalnych.empty());
  EXPECT_TRUE(st.lista_wszystkich_dopytywalnych_dla_wyswietlania.empty());
  EXPECT_TRUE(st.lista_warunkow.empty() && st.lista_wnioskow_regul.empty());
  EXPECT_TRUE(st.lista_warunkow_i_argumentow_dopytywalnych.empty());
  EXPECT_EQ(st.fact.size(), 1u);
  EXPECT_EQ(st.disjunctive_rule.size(), 1u);
}

TEST(RuleBaseClearing, DeletingUnloadsTheBaseButKeepsItsPathAndLists) {
  TestSession t;
  load_names(t.s, "/kb/RUCAR.AUB");
  t.s.store.rule.add({1, "a", {"b"}, 1, "1"});
  t.s.store.fact.add({"b", "1"});
  t.s.store.disjunctive_rule.add({"a"});
  t.s.store.lista_warunkow_dopytywalnych.add({{"b"}});
  // Unloading keeps the full path and the askable list; only the rule base's contents and the
  // facts go.
  ASSERT_TRUE(dzialanie_w_bazie_regul(t.s, 5));
  const Tables& st = t.s.store;
  EXPECT_TRUE(st.nazwa_re.empty() && st.rule.empty() && st.disjunctive_rule.empty());
  EXPECT_TRUE(st.fact.empty());
  EXPECT_EQ(st.nazwa_re_pelna.size(), 1u);
  EXPECT_EQ(st.lista_warunkow_dopytywalnych.size(), 1u);
  // The path is still there, but with the rule table empty inspection fails before reading the
  // file.
  EXPECT_FALSE(dzialanie_w_bazie_regul(t.s, 1));  // no rule is left to inspect
}

TEST(RuleBaseOptions, UnknownOptionsFailSilently) {
  TestSession t;
  load_names(t.s, "/kb/RUCAR.AUB");
  t.s.store.rule.add({1, "a", {"b"}, 1, "1"});
  // Option 3, the options from 6 on and the negative ones all reach the default branch. The empty
  // transcript shows that none of them wrote anything.
  for (int option : {0, 3, 6, 7, 8, 9, 10, -1})
    EXPECT_FALSE(dzialanie_w_bazie_regul(t.s, option)) << option;
  EXPECT_EQ(t.transcript(), "");
}

}  // namespace
}  // namespace qorm::store
