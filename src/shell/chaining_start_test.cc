// The chaining start: what every consultation starts from.
#include <gtest/gtest.h>

#include <string>

#include "inference/chaining_state.h"
#include "shell/load_options.h"
#include "store/report.h"
#include "testing/test_session.h"

namespace qorm::shell {
namespace {

// The rule base of the disjunctive conclusion d with one rule, as loaded.
void load(Session& s) {
  s.store.nazwa_re.add({"RUx.AUB"});
  s.store.rule.add({1, "d", {"a"}, 0, "0.5"});
  s.store.disjunctive_rule.add({"d"});
  s.store.lista_warunkow_dopytywalnych.add({{"a"}});
}

TEST(Consultations, EachStartsWithoutTheDisjunctiveRecordsOfTheLast) {
  // Level of detail, summary labels, fact declaration mode, the answer, the report.
  testing::TestSession<Session> t(
      "radio 1\nno\nradio 2\ncf 0.4\nno\n"
      "radio 1\nno\nradio 2\ncf -0.4\nno");
  load(t.s);
  EXPECT_EQ(start_forward_chaining(t.s), "");
  EXPECT_EQ(store::real_text(*inference::resultant(t.s, "d")), "0.2");
  // The first consultation's record, a positive condition CF with 0.2, would make this group one
  // of mixed signs with no contribution matching it, and leave d without a resultant.
  EXPECT_EQ(start_forward_chaining(t.s), "");
  EXPECT_EQ(store::real_text(*inference::resultant(t.s, "d")), "-0.2");
  EXPECT_TRUE(t.script.done());
}

}  // namespace
}  // namespace qorm::shell
