// The verdict blocks of the exclusivity tests: the header and note title that each option's flag,
// shared condition and differing lengths choose, and the record forms.
#include "analysis/exclusivity_verdicts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_test_base.h"

namespace qorm::analysis {
namespace {

// One run of pisz_wnioski: the option number of the opcja fact, the condition lists of the rules
// under test, whether the flags are set, and the header and note title the run must give.
struct Case {
  int option = 0;
  std::vector<facts::Strings> rules{};  // the condition lists of rules 1, 2, ...
  bool flag = false;
  std::string header{};  // the message-window header line
  std::string title{};   // the title of each rule's note; empty when no rule is under test
};

// Each list of c.rules becomes rule under test i+1 with conclusion "c" followed by i+1, so the
// second list is rule 2 concluding c2.
std::string verdict(const Case& c) {
  AnalysisSession t(R"(rule(1,"a",["p"],1,"1"))");
  for (std::size_t i = 0; i < c.rules.size(); ++i)
    t.s.analysis.regula_do_testowania.add(
        {static_cast<int>(i) + 1, "c" + std::to_string(i + 1), t.s.analysis.names.ids(c.rules[i])});
  t.s.analysis.opcja.add({c.option});
  // NO goes into all three flag tables, so whichever table the option reads finds its flag set.
  if (c.flag) {
    t.s.analysis.wykluczenie_do_jednego.add({"NO"});
    t.s.analysis.wykluczenie_do_zadnego.add({"NO"});
    t.s.analysis.wykluczenie.add({"NO"});
  }
  pisz_wnioski(t.s);
  return t.transcript();
}

TEST(ExclusivityVerdicts, HeaderAndTitleByOptionAndFindings) {
  const facts::Strings pq{"p", "q"};
  const facts::Strings pr{"p", "r"};
  const facts::Strings prs{"p", "r", "s"};
  const facts::Strings rs{"r", "s"};
  const facts::Strings rst{"r", "s", "t"};
  const char* to_one = "The following rules have conclusions exclusive to one:";
  const char* not_to_one = "The following rules have no conclusions exclusive to one:";
  const char* to_none = "The following rules have conclusions exclusive to none:";
  const char* none = "The following rules have no exclusive conclusions:";
  // Headers and titles are compared byte for byte, trailing and doubled blanks included, since
  // several verdicts differ only in those.
  const char* exclusive = "The following rules have exclusive conclusions:";
  // The first three cases have no rule under test, so neither finding holds and the option alone
  // picks the header. The later cases trace the branches: option 2 with pq and pr shares p and
  // gets to_none, while pq and rs share nothing, have one length and get none.
  const std::vector<Case> cases{
      {.option = 1, .header = to_one},
      {.option = 2, .header = none},
      {.option = 3, .header = "The following rules have exclusive conclusions: "},
      {.option = 1, .rules = {pq}, .header = not_to_one, .title = not_to_one},
      {.option = 1, .rules = {pq, rs}, .header = to_one, .title = to_one},
      {.option = 1, .rules = {pq, rs}, .flag = true, .header = not_to_one, .title = not_to_one},
      {.option = 1, .rules = {pq, rst}, .header = not_to_one, .title = not_to_one},
      {.option = 2, .rules = {pq, pr}, .header = to_none, .title = to_none},
      {.option = 2,
       .rules = {pq, rst},
       .header = "The following rules have  conclusions exclusive to none:",
       .title = to_none},
      {.option = 2, .rules = {pq, rs}, .header = none, .title = none},
      {.option = 2, .rules = {pq, pr}, .flag = true, .header = none, .title = none},
      {.option = 3,
       .rules = {pq, rs},
       .flag = true,
       .header = "The following rules have no exclusive conclusions: ",
       .title = none},
      {.option = 3,
       .rules = {pq, pr},
       .header = "The following rules have exclusive conclusions: ",
       .title = exclusive},
      {.option = 3,
       .rules = {pq, rst},
       .header = "The following rules have no exclusive conclusions: ",
       .title = none},
      {.option = 3,
       .rules = {pq, rs},
       .header = "The following rules have exclusive conclusions: ",
       .title = "The following rules have  exclusive conclusions:"},
      // A shared condition and different lengths: the verdict of the shared condition.
      {.option = 3,
       .rules = {pq, prs},
       .header = "The following rules have exclusive conclusions: ",
       .title = exclusive},
  };
  for (const Case& c : cases) {
    const std::string seen = verdict(c);
    // The header is written with one leading newline and two trailing ones, which the transcript
    // shows as an empty pane line, the header and another empty pane line; find must return 0, so
    // nothing may come before them.
    EXPECT_EQ(seen.find("pane| \npane| " + c.header + "\npane| \n"), 0u) << seen;
    std::size_t notes = 0;
    // Each note must begin with the title and the " | " separator (6 is the length of "note| "),
    // and there must be exactly one note per rule under test.
    for (std::size_t at = seen.find("note| "); at != std::string::npos;
         at = seen.find("note| ", at + 1)) {
      EXPECT_EQ(seen.compare(at + 6, c.title.size() + 3, c.title + " | "), 0) << seen;
      ++notes;
    }
    EXPECT_EQ(notes, c.rules.size()) << seen;
  }
}

TEST(ExclusivityVerdicts, RecordForms) {
  // Rules p and q share nothing and have one length, so option 1 gives the first record form: one
  // blank after the line's "Rule number:", two after the note's.
  const std::string first = verdict({.option = 1, .rules = {{"p"}, {"q"}}});
  EXPECT_NE(first.find("pane| Rule number: 2    Conclusion:   c2\n"
                       "note| The following rules have conclusions exclusive to one: | "
                       "Rule number:  2    Conclusion:   c2\n"),
            std::string::npos)
      << first;
  // Rules p and p share p, so option 2 gives the second form, whose line has two blanks after
  // "Conclusion:" and whose note has one.
  const std::string second = verdict({.option = 2, .rules = {{"p"}, {"p"}}});
  EXPECT_NE(second.find("pane| Rule number:  2    Conclusion:  c2\n"
                        "note| The following rules have conclusions exclusive to none: | "
                        "Rule number:  2    Conclusion: c2\n"),
            std::string::npos)
      << second;
}

TEST(ExclusivityVerdicts, ConditionsCompareWholeAndByteWise) {
  AnalysisSession t(R"(rule(1,"a",["p"],1,"1"))");
  ConditionNames& names = t.s.analysis.names;
  // Rain and rain differ only in case and nwind is not wind, so no condition is shared, and both
  // lists have two entries.
  t.s.analysis.regula_do_testowania.add({1, "a", names.ids({"Rain", "wind"})});
  t.s.analysis.regula_do_testowania.add({2, "b", names.ids({"rain", "nwind"})});
  EXPECT_FALSE(testowanie_obecnosci_wspolnych_warunkow(t.s));
  EXPECT_FALSE(testowanie_roznej_liczby_warunkow(t.s));
  // A third list of three entries makes the lengths differ; rain and Rain count as two conditions.
  t.s.analysis.regula_do_testowania.add({3, "c", names.ids({"rain", "Rain", "wind"})});
  EXPECT_TRUE(testowanie_roznej_liczby_warunkow(t.s));
}

// A shared condition stands in every list: one that a middle rule lacks is out even where the
// later rules hold it again, and a rule alone shares any condition it has.
TEST(ExclusivityVerdicts, SharedConditionStandsInEveryList) {
  // The second case loses a and b at rule 2 although rule 3 holds both again, the third keeps b,
  // which all lists hold, and the last starts from an empty first list, so nothing can be shared.
  const struct {
    std::vector<facts::Strings> rules;
    bool shared;
  } cases[] = {
      {{{"a", "b"}, {"b", "c"}, {"a", "c"}}, false},
      {{{"a", "b"}, {"c"}, {"a", "b"}}, false},
      {{{"a", "b"}, {"b", "a"}, {"x", "b"}}, true},
      {{{"a"}}, true},
      {{{}, {"a"}}, false},
  };
  for (const auto& c : cases) {
    AnalysisSession t(R"(rule(1,"a",["p"],1,"1"))");
    for (std::size_t i = 0; i < c.rules.size(); ++i)
      t.s.analysis.regula_do_testowania.add(
          {static_cast<int>(i) + 1, "c", t.s.analysis.names.ids(c.rules[i])});
    // The streamed size tells in the output which case failed.
    EXPECT_EQ(testowanie_obecnosci_wspolnych_warunkow(t.s), c.shared) << c.rules.size();
  }
}

}  // namespace
}  // namespace qorm::analysis
