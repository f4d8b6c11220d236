// The same-result check at the start of chaining: each result of a kind judged on its own, the
// notes on pairs of kinds, and the extended models counted by operation.
#include "analysis/same_result_at_chaining.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_test_base.h"

namespace qorm::analysis {
namespace {

// Builds one model_b fact line. Every model gets number 1, since the check looks only at go-ahead,
// result and operation. The default "+" makes the model mathematical, so it is counted.
std::string basic(const std::string& go_ahead, const std::string& result,
                  const std::string& op = "+") {
  return "model_b(1,\"" + go_ahead + "\",\"" + result + "\",\"a\",\"" + op + "\",\"b\",1,\"1\")\n";
}
// Builds one model_e fact line with two arguments. Its operation matters, because extended models
// are grouped by result and operation together.
std::string extended(const std::string& go_ahead, const std::string& result,
                     const std::string& op = "+") {
  return "model_e(2,\"" + go_ahead + "\",\"" + result + "\",\"" + op +
         "\",[\"a\",\"b\"],1,\"1\")\n";
}

// passed defaults to false, so a case that expects a refusal lists only its notes.
struct Outcome {
  bool passed = false;
  std::vector<std::string> notes{};  // the heading and result of each note, in order
};

// Runs the check over `models` under a one-rule base. For each note, it keeps the transcript text
// between the note prefix and the fixed advice that follows, which is the heading and the result.
Outcome check(const std::string& models) {
  AnalysisSession t(R"(rule(1,"r",["p"],1,"1"))");
  t.load_models(models);
  Outcome o{.passed = testuj_wyniki_wielokrotne_bez_ograniczen(t.s)};
  const std::string seen = t.transcript();
  const std::string from = "note| Attention! | ";
  const std::string to = "\\nThe go-ahead conditions";
  // Searching again from at + 1 finds each later note, in the order the check wrote them.
  for (std::size_t at = seen.find(from); at != std::string::npos; at = seen.find(from, at + 1)) {
    const std::size_t start = at + from.size();
    o.notes.push_back(seen.substr(start, seen.find(to, start) - start));
  }
  return o;
}

// Rebuilds a note as the transcript shows it: newlines appear as backslash-n, and the result is
// indented by fifteen spaces, as same_result_note does.
std::string note(const std::string& heading, const std::string& result) {
  return heading + "\\nhaving the same results:\\n               " + result;
}

TEST(SameResultAtChaining, EachResultOfAKindIsJudgedOnItsOwn) {
  const std::string basics = "The model base contains basic models ";
  struct Case {
    const char* name;
    std::string models;
    Outcome expected;
  };
  // In 'pairs of kinds warn first', c and nc are complementary but c and d are not, so v draws one
  // pair note. The single-kind test then passes, because nc and d use different operations. A
  // declared condition silences a pair by itself, while a single kind needs one list holding all
  // its conditions. A result with three models is refused even when two of them are complementary.
  const std::vector<Case> cases{
      {"complementary pair", basic("a", "y") + basic("na", "y"), {.passed = true}},
      {"a third model",
       basic("a", "y") + basic("na", "y") + basic("b", "y"),
       {.notes = {note(basics, "y")}}},
      {"one condition twice", basic("a", "y") + basic("a", "y"), {.notes = {note(basics, "y")}}},
      {"a complementary result does not pass another",
       basic("a", "y") + basic("na", "y") + basic("b", "z") + basic("c", "z") + basic("d", "z"),
       {.notes = {note(basics, "z")}}},
      {"an unrelated declaration does not pass a result",
       basic("a", "y") + basic("b", "y") + "exclusive_models([\"q\",\"r\"])\n",
       {.notes = {note(basics, "y")}}},
      {"a declaration of its conditions passes a result",
       basic("a", "y") + basic("b", "y") + "exclusive_models([\"b\",\"q\",\"a\"])\n",
       {.passed = true}},
      {"two results, in the order of their first models",
       basic("a", "z") + basic("a", "y") + basic("b", "y") + basic("b", "z"),
       {.notes = {note(basics, "z"), note(basics, "y")}}},
      {"relational models are not counted",
       basic("a", "y", ">") + basic("b", "y", "<"),
       {.passed = true}},
      {"extended models with different operations",
       extended("a", "y") + extended("b", "y", "max_list"),
       {.passed = true}},
      {"extended models with one operation",
       extended("a", "y") + extended("b", "y"),
       {.notes = {note("The model base contains extended models ", "y")}}},
      {"the basic test stops the check before the linear one",
       basic("a", "y") + basic("b", "y") +
           "model_lin(3,\"a\",\"w\",[\"1\"],[\"a\"],1,\"1\")\n"
           "model_lin(4,\"b\",\"w\",[\"1\"],[\"a\"],1,\"1\")\n",
       {.notes = {note(basics, "y")}}},
      {"pairs of kinds warn first, per pair",
       basic("a", "y") + extended("b", "y") + basic("c", "v") + extended("nc", "v") +
           extended("d", "v", "max_list"),
       {.passed = true,
        .notes = {note("The model base contains basic and extended models", "y"),
                  note("The model base contains basic and extended models", "v")}}},
      {"a declared condition silences its pair",
       basic("a", "y") + extended("b", "y") + "exclusive_models([\"b\",\"q\"])\n",
       {.passed = true}},
  };
  // Each case runs in a fresh session, and the case name tags any mismatch.
  for (const Case& c : cases) {
    const Outcome o = check(c.models);
    EXPECT_EQ(o.passed, c.expected.passed) << c.name;
    EXPECT_EQ(o.notes, c.expected.notes) << c.name;
  }
}

}  // namespace
}  // namespace qorm::analysis
