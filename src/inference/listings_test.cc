#include "inference/listings.h"

#include <gtest/gtest.h>

#include "inference/explanation_test_session.h"

namespace qorm::inference {
namespace {

using TestSession = ExplanationTest<Session>;

const char* const kHigh =
    "du\xBF"
    "a";
const char* const kLow =
    "ma\xB3"
    "a";

TEST(ArgumentValues, HighDetailListsValuesButNotLiterals) {
  TestSession t;
  t.s.dialogs.szczegolowosc.add({kHigh});
  for (auto [name, value] : {std::pair{"x", 3.0}, {"2.5", 2.5}, {"2", 2.0}, {"4", 5.0}})
    t.s.inference.zmienna_ustalona.add({name, value});
  t.s.dialogs.dane_str.add({"left over"});
  przedstawienie_zmiennych(t.s);
  const Lines window = {"Following values of arguments have been determined:", "    x=3", "    4=5",
                        ""};
  const Dialog dialog = {"Following values of arguments have been determined:",
                         {"    x=3", "    4=5"}};
  t.expect_written_and_shown(window, dialog);
}

TEST(ArgumentValues, NothingToShowOpensNoDialog) {
  struct Case {
    const char* what;
    const char* level;  // nullptr: no level recorded
    Lines window;
    Lines waiting;
  };
  const Case cases[] = {
      {"high, literals only",
       kHigh,
       {"Following values of arguments have been determined:", "", ""},
       {}},
      {"low", kLow, {"", ""}, {"left over"}},
      {"no level", nullptr, {"", ""}, {"left over"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession t;
    if (c.level) t.s.dialogs.szczegolowosc.add({c.level});
    t.s.inference.zmienna_ustalona.add({" 1e1 ", 10.0});
    t.s.dialogs.dane_str.add({"left over"});
    przedstawienie_zmiennych(t.s);
    EXPECT_EQ(t.pane(), c.window);
    EXPECT_TRUE(t.dialogs().empty());
    EXPECT_EQ(t.waiting_lines(), c.waiting);
  }
}

TEST(DeclaredArgumentValues, ListedWhateverTheirNamesAlwaysWithTheDialog) {
  TestSession t;
  t.s.store.argument_known.add({"3", 3.0});
  t.s.store.argument_known.add({"t", -0.25});
  przedstawienie_zmiennych_pierwotnych(t.s);
  const char* heading = "The model base contains values of the following askable arguments:";
  const Lines window = {heading, "    3=3", "    t=-0.25", ""};
  t.expect_written_and_shown(window, {heading, {"    3=3", "    t=-0.25"}});

  TestSession none;
  none.s.dialogs.tytul.add({"stale heading"});
  przedstawienie_zmiennych_pierwotnych(none.s);
  EXPECT_EQ(none.dialogs(), (std::vector<Dialog>{{heading, {}}}));
}

TEST(RuleConditions, ConditionsWithResultantsSideBySide) {
  TestSession t;
  t.s.inference.wypadkowa_prbd.add({"a", 0.5});
  t.s.inference.wypadkowa_prbd.add({"na", -0.5});
  t.s.inference.wypadkowa_prbd.add({"c", -1.0});
  t.s.inference.wypadkowa_prbd.add({"a", 0.9});
  pokazanie_listy_warunkow(t.s, {"a", "b", "c"});
  EXPECT_EQ(t.pane(), Lines{"    a(0.5)    c(-1)"});
  EXPECT_EQ(t.waiting_lines(), (Lines{"    a(0.5)", "    c(-1)"}));
  EXPECT_TRUE(t.dialogs().empty());

  TestSession empty;
  pokazanie_listy_warunkow(empty.s, {});
  EXPECT_TRUE(empty.pane().empty());
}

TEST(ProductOfList, FromOneInListOrder) {
  EXPECT_EQ(iloczyn_listy({}), 1.0);
  EXPECT_EQ(iloczyn_listy({4.0}), 4.0);
  EXPECT_EQ(iloczyn_listy({2.0, 0.5, -3.0}), -3.0);
  EXPECT_EQ(iloczyn_listy({0.1, 0.2, 0.3}), (1.0 * 0.1 * 0.2) * 0.3);
}

}  // namespace
}  // namespace qorm::inference
