// Tests of the model-derived lists: display list, askable arguments, joint list, known arguments.
#include "store/model_lists.h"

#include <gtest/gtest.h>

#include "store/numeric_names.h"
#include "testing/test_session.h"

namespace qorm::store {
namespace {

using facts::Strings;
using TestSession = qorm::testing::TestSession<Session>;

// A loaded rule base whose askable conditions are cold, damp and hot; it concludes dead.
void rule_base(Tables& t) {
  t.nazwa_re.add({"RUCAR.AUB"});
  t.lista_warunkow_dopytywalnych.add({{"cold", "damp", "hot"}});
  t.lista_wnioskow_regul.add({{"dead"}});
}

// Every list of a model-base load, in the load sequence's order.
bool derive(Session& s) {
  // The conclusions view runs before the display list that subtracts them, and the display list
  // before the joint list that joins it; && stops at the first list that fails.
  wyznacz_i_pamietaj_argumenty_modeli(s);
  wyznacz_i_pamietaj_wnioski_modeli(s);
  wyznacz_i_pamietaj_warunki_stosowania_modeli(s);
  wyznacz_i_pamietaj_wyniki_modeli(s);
  return redukuj_warunki_dopytywalne(s) && wyznacz_dopytywalne_zmienne(s) &&
         wyznacz_warunki_i_argumenty_dopytywalne(s);
}

Strings list(const FactTable<facts::StrList>& table) {
  return table.first() == nullptr ? Strings{"<none>"} : table.first()->items;
}

TEST(NumericNames, AreRealsWithBlanksAroundOrNanAndInfWithout) {
  // Reals may carry a sign and blanks around them; "inf" and "nan" may carry a sign and be in any
  // case.
  for (const char* name :
       {"5", "0.5", "-2", "+2", "1E3", ".5", "5.", " 7 ", "inf", "INF", "-Inf", "nan", "+NaN"})
    EXPECT_TRUE(is_numeric_constant(name)) << name;
  // Blanks make "inf" fail although they pass for " 7 "; "1,5", a bare "E5" and "infinity" are not
  // numbers.
  for (const char* name : {"5kg", "x1", " inf", "inf ", "", " ", "1,5", "E5", "infinity", "-"})
    EXPECT_FALSE(is_numeric_constant(name)) << '"' << name << '"';
}

TEST(ModelLists, OfABaseWithoutModelsAreEmptyAndTheJointListIsTheDisplayList) {
  TestSession t;
  rule_base(t.s.store);
  // With no models, every derived list is still stored, just empty.
  ASSERT_TRUE(derive(t.s));
  const Tables& st = t.s.store;
  for (const auto* table :
       {&st.lista_argumentow_modeli, &st.lista_wnioskow_modeli, &st.lista_warunkow_stosowania,
        &st.lista_wynikow_modeli, &st.lista_argumentow_dopytywalnych})
    EXPECT_EQ(list(*table), Strings{});
  // With no arguments to join, the joint list is the display list.
  EXPECT_EQ(list(st.lista_warunkow_i_argumentow_dopytywalnych), (Strings{"cold", "damp", "hot"}));
}

TEST(ModelLists, ModelNamesKeepTheLastOfRepeats) {
  TestSession t;
  Tables& st = t.s.store;
  rule_base(st);
  st.model_b.add({1, "No condition", "r", "a", "+", "b", 1, "1"});
  st.model_b.add({2, "No condition", "r2", "b", "*", "a", 1, "1"});
  st.model_b.add({3, "g", "hot", "temp", ">", "30", 1, "cf"});
  ASSERT_TRUE(derive(t.s));
  // Arg1 then Arg2 of the two binaries gives "a", "b", "b", "a", and keeping the last of each
  // leaves "b", "a"; model 3's ">" adds no arguments.
  EXPECT_EQ(list(st.lista_argumentow_modeli), (Strings{"b", "a"}));
  // "No condition" stays in this list; it is dropped only from the askable variables.
  EXPECT_EQ(list(st.lista_warunkow_stosowania), (Strings{"No condition", "g"}));
  EXPECT_EQ(list(st.lista_wynikow_modeli), (Strings{"r", "r2"}));
  // "hot" is a conclusion rather than a result, since ">" is a relation.
  EXPECT_EQ(list(st.lista_wnioskow_modeli), Strings{"hot"});
  // The display list lacks what a relational model concludes.
  EXPECT_EQ(list(st.lista_wszystkich_dopytywalnych_dla_wyswietlania), (Strings{"cold", "damp"}));
}

TEST(AskableArguments, AreNamesNoModelYieldsAndNoRuleConcludes) {
  TestSession t;
  Tables& st = t.s.store;
  rule_base(st);
  st.model_b.add({1, "No condition", "hot", "temp", ">", "30", 1, "cf"});  // temp, not 30
  st.model_b.add({2, "damp", "pressure", "force", "/", "area", 1, "1"});   // go-ahead damp
  st.model_b.add({3, "nwet", "force", "mass", "*", "nitrogen", 1, "1"});   // force is a result
  st.model_e.add(
      {4, "No condition", "top", "max_list", {"-3", "1E3", "inf", "INF", "dead"}, 1, "1"});
  st.model_lin.add({5, "No condition", "y", {"2", "k"}, {"x", "x"}, 1, "1"});
  st.model_poly.add({6, "No condition", "p", "Zeta", {"1", "a1"}, {0, 1}, 1, "1"});
  ASSERT_TRUE(derive(t.s));
  // "30", "-3", "1E3", "inf", "INF", "2" and "1" go as numbers, and "nwet" and "nitrogen" go as
  // negated. "force" goes as model 3's result, "dead" as a rule conclusion, and the repeated "x"
  // stands once. Byte order puts "Zeta" first.
  EXPECT_EQ(list(st.lista_argumentow_dopytywalnych),
            (Strings{"Zeta", "a1", "area", "damp", "k", "mass", "temp", "x"}));
  // damp is askable both ways and stands once in the joint list.
  EXPECT_EQ(list(st.lista_warunkow_i_argumentow_dopytywalnych),
            (Strings{"Zeta", "a1", "area", "cold", "damp", "k", "mass", "temp", "x"}));
}

TEST(AskableArguments, NeedARuleBaseAndItsConclusions) {
  TestSession t;
  t.s.store.model_b.add({1, "No condition", "r", "a", "+", "b", 1, "1"});
  // With no rule base name this fails.
  EXPECT_FALSE(wyznacz_dopytywalne_zmienne(t.s));
  t.s.store.nazwa_re.add({"RUCAR.AUB"});
  // A rule base name without a conclusions list still fails.
  EXPECT_FALSE(wyznacz_dopytywalne_zmienne(t.s));
  // No askable conditions are stored, so there is no display list and therefore no joint list.
  EXPECT_FALSE(redukuj_warunki_dopytywalne(t.s));
  EXPECT_FALSE(wyznacz_warunki_i_argumenty_dopytywalne(t.s));
  // An empty conclusions list is enough.
  t.s.store.lista_wnioskow_regul.add({{}});
  EXPECT_TRUE(wyznacz_dopytywalne_zmienne(t.s));
}

TEST(ModelLists, ASecondModelBaseReplacesTheListsOfTheFirst) {
  TestSession t;
  Tables& st = t.s.store;
  rule_base(st);
  st.model_b.add({1, "No condition", "hot", "temp", ">", "30", 1, "cf"});
  ASSERT_TRUE(derive(t.s));
  st.model_b.clear();
  st.model_b.add({1, "No condition", "r", "speed", "+", "1", 1, "1"});
  ASSERT_TRUE(derive(t.s));
  // There is still one list of conclusions, now empty, since "+" is not a relation.
  EXPECT_EQ(st.lista_wnioskow_modeli.size(), 1u);
  EXPECT_EQ(list(st.lista_wnioskow_modeli), Strings{});
  // "1" is a number, so "speed" is the only askable argument, and with no conclusion to remove the
  // display list is whole again.
  EXPECT_EQ(list(st.lista_argumentow_dopytywalnych), Strings{"speed"});
  EXPECT_EQ(list(st.lista_wszystkich_dopytywalnych_dla_wyswietlania),
            (Strings{"cold", "damp", "hot"}));
}

TEST(KnownArguments, MustBeAskableArguments) {
  TestSession t;
  Tables& st = t.s.store;
  rule_base(st);
  st.nazwa_mo.add({"MOCAR.AUB"});
  st.model_b.add({1, "No condition", "pressure", "force", "/", "area", 1, "1"});
  st.m_fact.add({"damp", "1"});
  st.argument_known.add({"area", 2});
  ASSERT_TRUE(derive(t.s));
  // "area" is Arg2 of "/" and so askable, so the check passes and writes nothing.
  EXPECT_TRUE(testowanie_dopytywalnosci_argumentow(t.s));
  EXPECT_EQ(t.transcript(), "");

  st.argument_known.add({"pressure", 1});  // a model result
  st.argument_known.add({"nowhere", 1});   // used by no model
  st.argument_known.add({"pressure", 3});
  // Known less askable keeps declaration order and the repeat, as both the pane lines and the
  // note's list show.
  EXPECT_FALSE(testowanie_dopytywalnosci_argumentow(t.s));
  EXPECT_EQ(t.transcript(),
            "pane| Non-askable arguments declared as 'known_arguments()'.\n"
            "pane| The following arguments are non- askable: \n"
            "pane|    pressure\n"
            "pane|    nowhere\n"
            "pane|    pressure\n"
            "pane| Proceed to the option 'Model Base/'Model Base Editing',\n"
            "pane| load the faulty base and remove the faults.\n"
            "note| Non-askable arguments declared as 'known_arguments() | The following "
            "non-askable arguments declared as 'known_arguments()'\\n"
            "[\"pressure\",\"nowhere\",\"pressure\"]\\nProceed to the option 'Model Base/'Model "
            "Base Editing',\\nload the faulty bases and remove the faults\n");
  // The report holds just the listed names.
  EXPECT_EQ(t.report(), "   pressure\n   nowhere\n   pressure\n");
  EXPECT_TRUE(st.model_b.empty() && st.argument_known.empty() && st.nazwa_mo.empty());
  // The rule base and the facts outlive the unloading.
  EXPECT_EQ(st.nazwa_re.size(), 1u);
  EXPECT_EQ(st.m_fact.size(), 1u);
  EXPECT_EQ(st.lista_argumentow_dopytywalnych.size(), 1u);  // the lists stay
}

TEST(KnownArguments, AreNotTestedWithoutAModelBaseOrItsArguments) {
  TestSession t;
  t.s.store.argument_known.add({"x", 1});
  // With no model base name, the check passes without looking at the known arguments.
  EXPECT_TRUE(testowanie_dopytywalnosci_argumentow(t.s));
  t.s.store.nazwa_mo.add({"MOCAR.AUB"});
  // With a base name but no askable list, it passes and nothing is unloaded.
  EXPECT_TRUE(testowanie_dopytywalnosci_argumentow(t.s));
  EXPECT_EQ(t.s.store.argument_known.size(), 1u);
}

}  // namespace
}  // namespace qorm::store
