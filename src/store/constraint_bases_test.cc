// Tests of the action entries of the exact and the uncertain constraint base.
#include "store/constraint_bases.h"

#include <gtest/gtest.h>

#include "testing/temp_dir.h"
#include "testing/test_session.h"
#include "ui/errors.h"

namespace qorm::store {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// The table's one row only keeps the base from counting as empty. The expected text is the newer
// file read whole, remark line included, with CR LF ends read back as LF, not a listing of the
// table's rows.
TEST(ConstraintInspection, ReturnsTheFileOfTheNewestLoadAndTitlesItWithItsName) {
  qorm::testing::TempDir dir;
  const std::string first = dir.write("ECOLD.AUB", "constraint(1,[\"a\",\"b\"])\r\n").string();
  const std::string second =
      dir.write("ECCAR.AUB", "rem_constraint(\"r\")\r\nconstraint(2,[\"c\",\"d\"])\r\n").string();
  TestSession t;
  Tables& st = t.s.store;
  // Inspection refuses a base without entries (see the test of that case), so a row must be
  // present even though its contents are never shown.
  st.constraint.add({2, {"c", "d"}});
  st.nazwa_og.add_front({"ECOLD.AUB"});
  st.nazwa_og_pelna.add_front({first});
  // add_front puts the second load before the first, so ECCAR.AUB is at the front of both name
  // tables and is the one whose text and title are expected.
  st.nazwa_og.add_front({"ECCAR.AUB"});
  st.nazwa_og_pelna.add_front({second});
  const auto result = dzialanie_w_bazie_ograniczen(t.s, 1);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, "rem_constraint(\"r\")\nconstraint(2,[\"c\",\"d\"])\n");
  // A text command fills `text` and leaves `list` empty.
  EXPECT_TRUE(result->list.empty());
  EXPECT_EQ(t.transcript(), "title| Inspection of Exact Constraint Base: ECCAR.AUB\n");
}

// The uncertain twin reads nazwa_op and nazwa_op_pelna instead, and its title differs from the
// exact one in wording, capitals and leading blanks.
TEST(ConstraintInspection, OfTheUncertainTwinHasItsOwnTitle) {
  qorm::testing::TempDir dir;
  TestSession t;
  Tables& st = t.s.store;
  st.constraint_u.add({1, {"a", "b"}});
  st.nazwa_op.add({"UCCAR.AUB"});
  // The file's contents are not checked against the format: "x" is enough for the command to
  // succeed.
  st.nazwa_op_pelna.add({dir.write("UCCAR.AUB", "x").string()});
  ASSERT_TRUE(dzialanie_w_bazie_ograniczen_p(t.s, 1));
  EXPECT_EQ(t.transcript(), "title|  Inspection of uncertain constraint base UCCAR.AUB\n");
}

// Entries, a short name and a full path must all be present: without any one of them both twins
// give nullopt with the same pane and attention note.
TEST(ConstraintInspection, WithoutEntriesNameOrPathSaysThereIsNoBase) {
  const char* expected =
      "pane|  No Constraint Base for inspection.\n"
      "note| Attention! | No Constraint Base for inspection!\n";
  TestSession t;
  Tables& st = t.s.store;
  st.nazwa_og.add({"ECCAR.AUB"});  // loaded from a file of remarks only: no entries
  st.nazwa_og_pelna.add({"/kb/ECCAR.AUB"});
  EXPECT_FALSE(dzialanie_w_bazie_ograniczen(t.s, 1));
  EXPECT_EQ(t.transcript(), expected);
  // Here the entries and the path are present but nazwa_op is empty, which is enough to refuse.
  st.constraint_u.add({1, {"a", "b"}});
  st.nazwa_op_pelna.add({"/kb/UCCAR.AUB"});  // entries and a path, but no name
  EXPECT_FALSE(dzialanie_w_bazie_ograniczen_p(t.s, 1));
  EXPECT_EQ(t.transcript(), expected);
}

// Reading the file comes before setting the title, so a missing file throws ui::RunTimeError and
// nothing reaches the transcript.
TEST(ConstraintInspection, OfAFileGoneSinceItsLoadEndsInARunTimeError) {
  TestSession t;
  t.s.store.constraint.add({1, {"a", "b"}});
  t.s.store.nazwa_og.add({"ECCAR.AUB"});
  t.s.store.nazwa_og_pelna.add({"/no/such/dir/ECCAR.AUB"});
  EXPECT_THROW(dzialanie_w_bazie_ograniczen(t.s, 1), ui::RunTimeError);
  EXPECT_EQ(t.transcript(), "");  // the title is not changed
}

// Names are loaded so that a refusal cannot come from a missing base; 2 to 4 are not commands of
// either twin, and neither are 7 and 5.
TEST(ConstraintOptions, OutsideTheirTwinsTablesFailSilently) {
  TestSession t;
  t.s.store.nazwa_re.add({"RUCAR.AUB"});
  t.s.store.nazwa_og.add({"ECCAR.AUB"});
  t.s.store.nazwa_op.add({"UCCAR.AUB"});
  for (int option : {0, 2, 3, 4, 7})
    EXPECT_FALSE(dzialanie_w_bazie_ograniczen(t.s, option)) << option;
  for (int option : {0, 2, 3, 4, 5})
    EXPECT_FALSE(dzialanie_w_bazie_ograniczen_p(t.s, option)) << option;
  EXPECT_EQ(t.transcript(), "");
}

// Clearing is in two steps: the entry clearers empty only the rows, the name clearers only the
// short names, and nazwa_og_pelna survives both, still holding its one path.
TEST(ConstraintClearing, OfTheEntriesLeavesTheBaseLoaded) {
  TestSession t;
  Tables& st = t.s.store;
  st.constraint.add({1, {"a", "b"}});
  st.constraint_u.add({1, {"a", "b"}});
  st.nazwa_og.add({"ECCAR.AUB"});
  st.nazwa_og_pelna.add({"/kb/ECCAR.AUB"});
  st.nazwa_op.add({"UCCAR.AUB"});
  kasowanie_dogranicz(t.s);
  kasowanie_dogranicz_p(t.s);
  EXPECT_TRUE(st.constraint.empty() && st.constraint_u.empty());
  EXPECT_FALSE(st.nazwa_og.empty() || st.nazwa_op.empty());
  kasowanie_nazwy_og(t.s);
  kasowanie_nazwy_op(t.s);
  EXPECT_TRUE(st.nazwa_og.empty() && st.nazwa_op.empty());
  EXPECT_EQ(st.nazwa_og_pelna.size(), 1u);
}

}  // namespace
}  // namespace qorm::store
