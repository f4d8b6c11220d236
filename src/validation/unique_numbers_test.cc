// Tests of the unique-number checks of every numbered base kind.
#include "validation/unique_numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "testing/test_session.h"

namespace qorm::validation {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// Builds a rule whose only varying field is its number, since the tests look at nothing else of a
// rule.
facts::rule rule(int no) { return {no, "k", {"a", "b"}, 1, "1"}; }

// Table-driven: each case fills a fresh store, runs its kind's test and compares the whole output
// transcript exactly.
TEST(UniqueNumbers, EachKindOfBaseReportsItsRepeatedNumberAndBlocksChaining) {
  // `what` labels the failing case through SCOPED_TRACE; `transcript` lists the pane lines and
  // then the note, each prefixed, with the note's own line breaks shown as \n.
  const struct {
    const char* what;
    std::function<void(store::Tables&)> fill;
    std::function<bool(Session&)> test;
    const char* transcript;
  } cases[] = {
      {"rule base",
       [](store::Tables& st) {
         st.nazwa_re.add({"RUcar.AUB"});
         // For 4, 7, 4 the first number that recurs later is 4, the number named in the report.
         for (int no : {4, 7, 4}) st.rule.add(rule(no));
       },
       testuj_numery_regul,
       "pane| Rule Base RUcar.AUB has \n"
       "pane| at least two rules having number 4.\n"
       "pane| This may disturb the chaining process.\n"
       "pane| Therefore no chaining is allowed with rules \n"
       "pane| having non-unique numbers.\n"
       "pane| \n"
       "pane| Proceed to option 'Rule Base Activities/Rule Base Editing'\n"
       "pane| and correct the rule numbering.\n"
       "pane| \n"
       "note| Faulty Rule Base | Augmented Uncertain Rule Base\\n   RUcar.AUB has at least two "
       "rules having number 4.\\nThis may disturb the chaining process.\\nTherefore no chaining "
       "is allowed with rules \\nhaving non-unique numbers.\\nProceed to option\\n   'Uncertain "
       "Rule Base\\n   Rule Base Editing'\\nand correct the rule numbering.\n"},
      {"model base: model_b numbers come first, a number shared by two tables repeats",
       [](store::Tables& st) {
         st.nazwa_mo.add({"MOcar.AUB"});
         st.model_e.add({3, "No condition", "r", "+", {"a"}, 1, "1"});
         st.model_e.add({8, "No condition", "s", "+", {"a"}, 1, "1"});
         // With the model_b numbers first the gathered list reads 8, 3, 8, so the repeat of 8
         // across two tables is found and 8 is reported.
         st.model_b.add({8, "No condition", "t", "a", "+", "b", 1, "1"});
       },
       testuj_numery_modeli,
       "pane| Model base MOcar.AUB has \n"
       "pane| at least two models having number  8.\n"
       "pane| This may disturb the chaining process.\n"
       "pane| Therefore no chaining is allowed with models\n"
       "pane| having non-unique numbers.\n"
       "pane| \n"
       "pane| Proceed to option 'Model Base Activities/Model Base Editing'\n"
       "pane| and correct the model numbering.\n"
       "pane| \n"
       "note| Faulty Model Base | Augmented Uncertain Model Base\\n   MOcar.AUB\\nhas at least "
       "two models having number 8.\\nThis may disturb the chaining process.\\nTherefore no "
       "chaining is allowed with models \\nhaving non-unique numbers.\\nProceed to option\\n   "
       "'Uncertain Model Base\\n   Model Base Editing'\\nand correct the model numbering.\n"},
      {"exact constraint base",
       [](store::Tables& st) {
         st.nazwa_og.add({"ECcar.AUB"});
         // In 1, 2, 3, 2, 1 the 2 recurs sooner, but 1 is the first in list order that occurs
         // again later, so 1 is named.
         for (int no : {1, 2, 3, 2, 1}) st.constraint.add({no, {"a", "b"}});
       },
       testuj_numery_ograniczen_dokladnych,
       "pane| Constraint base ECcar.AUB has \n"
       "pane| at least two constraints having number  1.\n"
       "pane| This may disturb the chaining process.\n"
       "pane| Therefore no chaining is allowed with constraints\n"
       "pane| having non-unique numbers.\n"
       "pane| \n"
       "pane| Proceed to option 'Constraintl Base Activities/Constraintl Base Editing'\n"
       "pane| and correct the constraint numbering.\n"
       "pane| \n"
       "note| Faulty Constraint Base | Augmented Exact Constraint Base\\n   ECcar.AUB\\nhas at "
       "least two constraints having number 1.\\nThis may disturb the chaining "
       "process.\\nTherefore no chaining is allowed with constraints \\nhaving non-unique "
       "numbers.\\nProceed to option\\n   'Exact Constraint Base\\n   Constraint Base "
       "Editing'\\nand correct the constraint numbering.\n"},
      {"uncertain constraint base: a number three times gives one report",
       [](store::Tables& st) {
         st.nazwa_op.add({"UCcar.AUB"});
         // A number present three times still yields one pane text and one note, since the search
         // stops at its first repeated number.
         for (int no : {5, 6, 5, 5}) st.constraint_u.add({no, {"a", "b"}});
       },
       testuj_numery_ograniczen_niepewnych,
       "pane| Uncertain Constraint base UCcar.AUB has \n"
       "pane| at least two constraints having number  5.\n"
       "pane| This may disturb the chaining process.\n"
       "pane| Therefore no chaining is allowed with constraints\n"
       "pane| having non-unique numbers.\n"
       "pane| \n"
       "pane| Proceed to option 'Constraintl Base Activities/Constraintl Base Editing'\n"
       "pane| and correct the constraint numbering.\n"
       "pane| \n"
       "note| Faulty Constraint Base | Augmented Uncertain Constraint Base\\n   UCcar.AUB\\nhas "
       "at least two constraints having number 5.\\nThis may disturb the chaining "
       "process.\\nTherefore no chaining is allowed with constraints \\nhaving non-unique "
       "numbers.\\nProceed to option\\n   'Uncertain Constraint Base\\n   Constraint Base "
       "Editing'\\nand correct the constraint numbering.\n"},
      {"advice base: two repeated numbers, the first that recurs is named",
       [](store::Tables& st) {
         st.nazwa_ra.add({"ADcar.AUB"});
         // The 2s are adjacent, yet 9 comes first in the list and recurs at its end, so 9 is
         // reported.
         for (int no : {9, 2, 2, 9}) st.advice.add({no, "a.HLP"});
       },
       testuj_numery_rad,
       "pane| Advice base ADcar.AUB has \n"
       "pane| at least two advices having number  9.\n"
       "pane| This may disturb the explaining process.\n"
       "pane| Therefore no chaining is allowed with advices\n"
       "pane| having non-unique numbers.\n"
       "pane| \n"
       "pane| Proceed to option 'Advice Base Activities/Advice Base Editing'\n"
       "pane| and correct the advice numbering.\n"
       "pane| \n"
       "note| Faulty Advice Base | Augmented Uncertain Advice Base\\n   ADcar.AUB\\nhas at least "
       "two advices having number\\n 9.\\nThis may disturb the explaining process.\\nTherefore "
       "no chaining is allowed with advices \\nhaving non-unique numbers.\\nProceed to "
       "option\\n   'Uncertain Advice Base\\n   Advice Base Editing'\\nand correct the advice "
       "numbering.\n"},
  };
  // A new TestSession per case keeps one case's marks and `testowanie` entries out of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession t;
    c.fill(t.s.store);
    EXPECT_FALSE(c.test(t.s));
    EXPECT_EQ(t.transcript(), c.transcript);
    EXPECT_EQ(t.report(), "");  // the report goes to the message window only
    // The failing test appended its kind to `rozne_numery`, which is what numbers_repeated looks
    // for.
    EXPECT_TRUE(numbers_repeated(t.s));
    // Writing the report is what made wszystkie_rozne remove every `testowanie` fact.
    EXPECT_TRUE(t.s.validation.testowanie.empty());
  }
}

// Only the rule base is filled; the other four tests see empty tables, and an empty list has no
// repeated number.
TEST(UniqueNumbers, DistinctNumbersAndEmptyBasesPassSilently) {
  TestSession t;
  t.s.store.nazwa_re.add({"RUcar.AUB"});
  for (int no : {1, 2, 3}) t.s.store.rule.add(rule(no));
  EXPECT_TRUE(testuj_numery_regul(t.s));
  EXPECT_TRUE(testuj_numery_modeli(t.s));
  EXPECT_TRUE(testuj_numery_ograniczen_dokladnych(t.s));
  EXPECT_TRUE(testuj_numery_ograniczen_niepewnych(t.s));
  EXPECT_TRUE(testuj_numery_rad(t.s));
  EXPECT_EQ(t.transcript(), "");
  EXPECT_FALSE(numbers_repeated(t.s));
  EXPECT_TRUE(t.s.validation.numery_modeli.empty());  // no model table adds a record
  // After a successful test its kind stays recorded until the next test starts.
  ASSERT_EQ(t.s.validation.testowanie.size(), 1u);
  // Five tests ran, yet one entry remains, the kind of the last test called.
  EXPECT_EQ(t.s.validation.testowanie.first()->value, kAdviceBaseKind);
}

// Numbers close together are counted, numbers spread over the whole range sorted: both find the
// first number of the list that occurs again.
TEST(UniqueNumbers, TheRepeatedNumberIsTheFirstInListOrderHoweverSpreadTheNumbersAre) {
  // `distinct` is the expected return of wszystkie_rozne for `numbers`.
  const struct {
    facts::Ints numbers;
    bool distinct;
  } cases[] = {
      {{5, 3, 9, 3, 5}, false},  // 5 comes first, although 3 repeats first
      {{-2, 0, 2, -2}, false},
      {{INT_MAX, 7, INT_MIN + 1, 7, INT_MAX}, false},
      {{INT_MAX, INT_MIN + 1, 0}, true},
      {{4}, true},
      {{}, true},
  };
  // No base name is stored here, so only the verdict is checked, not any report.
  for (const auto& c : cases) {
    TestSession t;
    EXPECT_EQ(wszystkie_rozne(t.s, c.numbers), c.distinct);
  }
  // The rule list puts INT_MAX before 7, so INT_MAX is the first to recur although the two 7s come
  // first.
  TestSession t;
  t.s.store.nazwa_re.add({"RUcar.AUB"});
  for (int no : {INT_MAX, 7, INT_MIN + 1, 7, INT_MAX}) t.s.store.rule.add(rule(no));
  EXPECT_FALSE(testuj_numery_regul(t.s));
  EXPECT_NE(t.transcript().find("having number 2147483647.\n"), std::string::npos);
}

// With no rule-base name record, write_duplicate_report writes nothing, yet the duplicate still
// counts.
TEST(UniqueNumbers, WithoutTheBaseNameTheSearchStillFailsButWritesNothing) {
  TestSession t;
  for (int no : {1, 1}) t.s.store.rule.add(rule(no));
  EXPECT_FALSE(testuj_numery_regul(t.s));
  EXPECT_EQ(t.transcript(), "");
  EXPECT_TRUE(numbers_repeated(t.s));
  ASSERT_EQ(t.s.validation.testowanie.size(), 1u);
  // The kind remains in `testowanie` because it is removed only after a report has been written.
  EXPECT_EQ(t.s.validation.testowanie.first()->value, kRuleBaseKind);
}

// Each failing call appends another mark without checking for an existing one, so two calls leave
// two marks.
TEST(UniqueNumbers, EveryFailingTestAddsAFlagUntilTheLoadClearsThem) {
  TestSession t;
  t.s.store.nazwa_op.add({"UCcar.AUB"});
  for (int no : {1, 1}) t.s.store.constraint_u.add({no, {"a", "b"}});
  EXPECT_FALSE(testuj_numery_ograniczen_niepewnych(t.s));
  EXPECT_FALSE(testuj_numery_ograniczen_niepewnych(t.s));
  EXPECT_EQ(t.s.validation.rozne_numery.size(), 2u);
  EXPECT_EQ(t.s.store.constraint_u.size(), 2u);  // the base stays loaded
  // kasowanie_rozne_numery removes the marks of every kind at once.
  kasowanie_rozne_numery(t.s);
  EXPECT_FALSE(numbers_repeated(t.s));
}

// A new load of a constraint or advice base clears its own kind's mark: the marks of the other
// kinds, whose bases still repeat a number, stay and go on refusing chaining.
TEST(UniqueNumbers, EachKindOfBaseHasAMarkOfItsOwn) {
  TestSession t;
  t.s.store.nazwa_re.add({"RUcar.AUB"});
  t.s.store.nazwa_og.add({"ECcar.AUB"});
  t.s.store.nazwa_ra.add({"ADcar.AUB"});
  for (int no : {1, 1}) {
    t.s.store.rule.add(rule(no));
    t.s.store.constraint.add({no, {"a", "b"}});
    t.s.store.advice.add({no, "a.HLP"});
  }
  // The marks are kept in call order, so the exact constraint kind appears twice, first and last.
  EXPECT_FALSE(testuj_numery_ograniczen_dokladnych(t.s));
  EXPECT_FALSE(testuj_numery_regul(t.s));
  EXPECT_FALSE(testuj_numery_rad(t.s));
  EXPECT_FALSE(testuj_numery_ograniczen_dokladnych(t.s));
  const auto kinds = [&] {
    std::vector<std::string> marks;
    t.s.validation.rozne_numery.walk([&](const facts::Str& mark) { marks.push_back(mark.value); });
    return marks;
  };
  EXPECT_EQ(kinds(), (std::vector<std::string>{kConstraintBaseKind, kRuleBaseKind, kAdviceBaseKind,
                                               kConstraintBaseKind}));
  // Every mark of the given kind goes, both constraint entries here, and the others keep their
  // order.
  clear_repeated_numbers_of(t.s, kConstraintBaseKind);
  EXPECT_EQ(kinds(), (std::vector<std::string>{kRuleBaseKind, kAdviceBaseKind}));
  // Clearing a kind that has no mark changes nothing, and clearing the advice mark still leaves
  // the rule mark.
  clear_repeated_numbers_of(t.s, kUncertainConstraintBaseKind);
  clear_repeated_numbers_of(t.s, kAdviceBaseKind);
  EXPECT_TRUE(numbers_repeated(t.s));
  clear_repeated_numbers_of(t.s, kRuleBaseKind);
  EXPECT_FALSE(numbers_repeated(t.s));
}

// One `numery_modeli` record per table that holds a model, model_b's before model_poly's; the
// empty model_e and model_lin tables add none.
TEST(UniqueNumbers, ModelNumbersAreGatheredPerTableAndKeptAfterTheTest) {
  TestSession t;
  t.s.store.nazwa_mo.add({"MOcar.AUB"});
  t.s.store.model_b.add({2, "No condition", "t", "a", "+", "b", 1, "1"});
  t.s.store.model_poly.add({5, "No condition", "p", "x", {"1"}, {1}, 1, "1"});
  t.s.store.model_poly.add({6, "No condition", "q", "x", {"1"}, {1}, 1, "1"});
  // The numbers 2, 5 and 6 are distinct, so the test passes and the records remain afterwards.
  EXPECT_TRUE(testuj_numery_modeli(t.s));
  const auto records = t.s.validation.numery_modeli.rows();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].numbers, (facts::Ints{2}));
  EXPECT_EQ(records[1].numbers, (facts::Ints{5, 6}));
}

}  // namespace
}  // namespace qorm::validation
