// Tests of the model views, the set operations and the model base's action entry.
#include "store/model_base.h"

#include <gtest/gtest.h>

#include "store/model_views.h"
#include "store/set_operations.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::store {
namespace {

using facts::Strings;
using TestSession = qorm::testing::TestSession<Session>;

// One model of each kind and shape whose answers the views must tell apart.
void add_models(Tables& t) {
  // The second field is the go-ahead condition and the third the result; Arg1, the operation and
  // Arg2 follow, as the expected answers below bear out.
  t.model_b.add({1, "g1", "sum", "a", "+", "b", 1, "1"});
  t.model_b.add({2, "No condition", "root", "c", "sqrt", "0", 1, "1"});
  t.model_b.add({3, "g3", "odd", "d", "sqrt", "5", 1, "1"});  // unary with Arg2 not "0"
  t.model_b.add({4, "g4", "hot", "temp", ">", "30", 1, "cf4"});
  t.model_b.add({5, "g5", "zero", "e", "-", "0", 1, "1"});   // binary with Arg2 "0"
  t.model_b.add({6, "g6", "what", "f", "??", "g", 1, "1"});  // an operation of no kind
  t.model_e.add({7, "g7", "least", "min_list", {"a", "b", "a"}, 1, "1"});
  t.model_e.add({8, "g8", "mild", "<,<", {"0", "temp", "30"}, 1, "cf8"});
  t.model_lin.add({9, "g9", "lin1", {"2", "3"}, {"x", "y"}, 1, "1"});
  t.model_lin.add({10, "g10", "lin2", {"k"}, {"z"}, 1, "1"});
  t.model_poly.add({11, "g11", "poly", "x", {"1", "c2"}, {0, 2}, 1, "1"});
}

TEST(ModelViews, AnswerInTheirGroupOrder) {
  TestSession t;
  add_models(t.s.store);
  // The argument view yields Arg1 of binaries 1 and 5 ("a", "e") and then their Arg2 ("b", "0").
  // Next comes "c" from model 2, the only unary model whose Arg2 is "0". The min_list model keeps
  // its repeated "a". Linear coefficients come before linear variables, and the polynomial's
  // variable comes before its coefficients.
  EXPECT_EQ(all_answers(model_argumenty, t.s), (Strings{"a", "e", "b", "0", "c", "a", "b", "a", "2",
                                                        "3", "k", "x", "y", "z", "x", "1", "c2"}));
  // "odd" answers although its Arg2 is "5", because the result view checks only the operation; so
  // only "hot", "what" and "mild" are missing.
  EXPECT_EQ(all_answers(model_arytmetyczny, t.s),
            (Strings{"sum", "root", "odd", "zero", "least", "lin1", "lin2", "poly"}));
  EXPECT_EQ(all_answers(model_wszelaki, t.s), (Strings{"g1", "No condition", "g3", "g4", "g5", "g6",
                                                       "g7", "g8", "g9", "g10", "g11"}));
  EXPECT_EQ(all_answers(model_relacyjny, t.s), (Strings{"hot", "mild"}));
}

TEST(ModelViews, StopWhenTheVisitorTakesAnAnswer) {
  TestSession t;
  add_models(t.s.store);
  Strings seen;
  // Taking "0", the fourth answer, stops the view at once, so nothing after it is seen and the
  // view returns true.
  EXPECT_TRUE(model_argumenty(t.s, [&](const std::string& name) {
    seen.push_back(name);
    return name == "0";
  }));
  EXPECT_EQ(seen, (Strings{"a", "e", "b", "0"}));
  // A visitor that takes nothing lets the view run out and return false, even though there are
  // answers.
  EXPECT_FALSE(model_relacyjny(t.s, [](const std::string&) { return false; }));
}

TEST(SetOperations, KeepTheOrderAndRepeatsOfTheFirstList) {
  // "a" stays twice and in place, "b" goes, and "x" from the second list is never added.
  EXPECT_EQ(iloczyn_zbiorow({"a", "b", "a", "c"}, {"a", "c", "x"}), (Strings{"a", "a", "c"}));
  EXPECT_EQ(iloczyn_zbiorow({"a"}, {}), Strings{});
  // The union reads as the first list without the second's names ("a", "a"), followed by the
  // second list in its own order ("c", "b").
  EXPECT_EQ(suma_zbiorow({"a", "b", "a", "c"}, {"c", "b"}), (Strings{"a", "a", "c", "b"}));
  EXPECT_EQ(suma_zbiorow({}, {"x"}), Strings{"x"});
}

TEST(ModelBaseInspection, ReadsTheFileOfTheRecordedPath) {
  qorm::testing::TempDir dir;
  TestSession t;
  // The full path is recorded while no base name is, and the file's line ends in CRLF.
  t.s.store.nazwa_mo_pelna.add({dir.write("MOCAR.AUB", "m_fact(\"a\",\"1\")\r\n").string()});
  // A path left by a model base refused or unloaded since: no base loaded, and said so.
  EXPECT_FALSE(dzialanie_w_bazie_modeli(t.s, 1));
  EXPECT_EQ(t.transcript(),
            "pane|  No Model Base for inspection.\n"
            "note| Attention! | No Model Base for inspection!\n");
  // With the base name recorded as well, option 1 reads the file, and its "\r\n" arrives as "\n".
  t.s.store.nazwa_mo.add({"MOCAR.AUB"});
  const auto result = dzialanie_w_bazie_modeli(t.s, 1);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, "m_fact(\"a\",\"1\")\n");
  EXPECT_TRUE(result->list.empty());
  // Only the title appears, so each transcript() call returns just what was written after the call
  // before it.
  EXPECT_EQ(t.transcript(), "title| Inspection of model base: MOCAR.AUB\n");
}

TEST(ModelBaseInspection, WithoutAPathSaysSo) {
  TestSession t;
  t.s.store.nazwa_mo.add({"MOCAR.AUB"});
  // A base name without a full path fails with the same message as having no base at all.
  EXPECT_FALSE(dzialanie_w_bazie_modeli(t.s, 1));
  EXPECT_EQ(t.transcript(),
            "pane|  No Model Base for inspection.\n"
            "note| Attention! | No Model Base for inspection!\n");
}

TEST(ModelBaseAskables, ReturnTheArgumentsOrTheJointList) {
  TestSession t;
  Tables& st = t.s.store;
  st.lista_argumentow_dopytywalnych.add({{"temp"}});
  st.lista_warunkow_i_argumentow_dopytywalnych.add({{"cold", "temp"}});
  // Both askable lists are stored, but without a model base name neither option answers.
  EXPECT_FALSE(dzialanie_w_bazie_modeli(t.s, 2));
  EXPECT_FALSE(dzialanie_w_bazie_modeli(t.s, 3));
  st.nazwa_mo.add({"MOCAR.AUB"});
  const auto arguments = dzialanie_w_bazie_modeli(t.s, 2);
  ASSERT_TRUE(arguments);
  EXPECT_EQ(arguments->list, Strings{"temp"});
  EXPECT_EQ(arguments->text, "Askable conditions and arguments for model base MOCAR.AUB");
  EXPECT_FALSE(dzialanie_w_bazie_modeli(t.s, 3));  // no knowledge-base name
  // Option 3 takes the knowledge-base name from wyroznik; the expected text keeps two blanks after
  // "for".
  t.s.store.wyroznik.add({"CAR"});
  const auto joint = dzialanie_w_bazie_modeli(t.s, 3);
  ASSERT_TRUE(joint);
  EXPECT_EQ(joint->list, (Strings{"cold", "temp"}));
  EXPECT_EQ(joint->text, "Joint askable conditions and arguments for  rule- and model base CAR");
}

TEST(ModelBaseDeleting, UnloadsTheModelsButKeepsTheirSurroundings) {
  TestSession t;
  Tables& st = t.s.store;
  add_models(st);
  st.argument_known.add({"a", 1});
  st.m_fact.add({"g1", "1"});
  st.exclusive_models.add({{"g1", "g3"}});
  st.nazwa_mo.add({"MOCAR.AUB"});
  st.nazwa_mo_pelna.add({"/kb/MOCAR.AUB"});
  st.lista_argumentow_dopytywalnych.add({{"a"}});
  const auto result = dzialanie_w_bazie_modeli(t.s, 5);
  ASSERT_TRUE(result);
  // Deleting answers with a list of one empty string.
  EXPECT_EQ(result->list, Strings{""});
  EXPECT_TRUE(st.model_b.empty() && st.model_e.empty() && st.model_lin.empty());
  EXPECT_TRUE(st.model_poly.empty() && st.argument_known.empty() && st.nazwa_mo.empty());
  // The models, their known arguments and the base name are gone, while m_fact, the exclusive
  // models, the full path and the askable list stay.
  EXPECT_EQ(st.m_fact.size(), 1u);
  EXPECT_EQ(st.exclusive_models.size(), 1u);
  EXPECT_EQ(st.nazwa_mo_pelna.size(), 1u);
  EXPECT_EQ(st.lista_argumentow_dopytywalnych.size(), 1u);
}

TEST(ModelBaseOptions, ReportsWithoutTheirFindingsAndUnknownOptionsFailSilently) {
  TestSession t;
  t.s.store.nazwa_mo.add({"MOCAR.AUB"});
  t.s.store.nazwa_re.add({"RUCAR.AUB"});
  // With both base names loaded, each of these options returns no result and writes nothing.
  for (int option : {0, 4, 6, 7, 8, 9, 11})
    EXPECT_FALSE(dzialanie_w_bazie_modeli(t.s, option)) << option;
  EXPECT_EQ(t.transcript(), "");
}

}  // namespace
}  // namespace qorm::store
