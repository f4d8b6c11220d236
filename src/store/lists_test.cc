// Tests of the list and negation helpers and of the askable-condition tables.
#include "store/lists.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ui/scripted/scripted_port.h"

namespace qorm::store {
namespace {

using S = facts::Strings;
using I = facts::Ints;

TEST(Lists, Negation) {
  // Negation looks only at the first byte: "Nx" gains an n because upper case does not count, and
  // "nausea" loses its n like any negated name.
  const struct {
    std::string name, negation;
  } cases[] = {{"x", "nx"}, {"nx", "x"},   {"nnx", "nx"},      {"n", ""},
               {"", "n"},   {"Nx", "nNx"}, {"nausea", "ausea"}};
  for (const auto& c : cases) EXPECT_EQ(negacja(c.name), c.negation) << c.name;

  // Two names are negations only when their lengths differ by exactly one, so "nx" and "nnnx" fail
  // although each reduces to x; two empty names fail too.
  const struct {
    std::string a, b;
    bool negations;
  } pairs[] = {{"x", "nx", true},   {"nx", "x", true},     {"nx", "nnx", true},
               {"nnx", "nx", true}, {"", "n", true},       {"nausea", "ausea", true},
               {"x", "x", false},   {"nx", "nnnx", false}, {"Nx", "x", false},
               {"nx", "ny", false}, {"", "", false}};
  for (const auto& p : pairs) EXPECT_EQ(negacja(p.a, p.b), p.negations) << p.a << " " << p.b;

  // Negated lists come in reverse order.
  EXPECT_EQ(neguj_liste({"a", "nb", "nnc"}), (S{"nc", "b", "na"}));
  EXPECT_EQ(neguj_liste({}), S{});
}

TEST(Lists, SortByUnsignedBytes) {
  // Bytes compare as unsigned, so "B" (0x42) sorts before "a" (0x61), and the repeated "a" stays
  // twice.
  EXPECT_EQ(sortuj({"b", "a", "B", "a", "ab"}), (S{"B", "a", "a", "ab", "b"}));
  // A name beginning with a code page 1250 letter comes after every ASCII name.
  const std::string la = "\xb3\x61";  // l with stroke, then a, in code page 1250
  // The first byte of the code page 1250 letter lies above '~', the highest printable ASCII byte,
  // so that name sorts last.
  EXPECT_EQ(sortuj({la, "z", "Z", "~"}), (S{"Z", "z", "~", la}));
  EXPECT_EQ(sortuj({}), S{});
}

TEST(Lists, RemovingAndReducing) {
  // Last occurrences are kept: walking back from the end gives b, c, a, which reversed is a, c, b;
  // likewise {1,2,1} becomes {2,1}.
  EXPECT_EQ(redukuj(S{"a", "b", "a", "c", "b"}), (S{"a", "c", "b"}));
  EXPECT_EQ(redukuj(I{1, 2, 1}), (I{2, 1}));
  EXPECT_EQ(roznica_zbiorow({"a", "b", "a", "c"}, {"a"}), (S{"b", "c"}));
  EXPECT_EQ(roznica_zbiorow({"a", "b", "a"}, {"x", "b"}), (S{"a", "a"}));
  EXPECT_EQ(roznica_zbiorow({"a", "b"}, {}), (S{"a", "b"}));
  EXPECT_EQ(usun("x", S{"a", "x", "b", "x"}), (S{"a", "b"}));
  EXPECT_EQ(usun_wszystkie(0, I{0, 3, 0}), (I{3}));
  // Only the first "x" goes, and the second stays at the end.
  EXPECT_EQ(usun_jeden("x", S{"a", "x", "b", "x"}), (S{"a", "b", "x"}));
  EXPECT_EQ(usun_jeden(7, I{1, 2}), std::nullopt);
  EXPECT_TRUE(element("b", S{"a", "b"}));
  // Membership is byte for byte, so case matters.
  EXPECT_FALSE(element("B", S{"a", "b"}));
  EXPECT_FALSE(element(1, I{}));
}

TEST(Lists, JoiningAndSplitting) {
  EXPECT_EQ(dolacz({"a"}, {"b", "c"}), (S{"a", "b", "c"}));
  EXPECT_EQ(dolaczenie_i({1}, {2}), (I{1, 2}));
  EXPECT_EQ(without_final_part({"b", "c"}, {"a", "b", "c"}), (S{"a"}));
  EXPECT_EQ(without_final_part({"a", "b"}, {"a", "b"}), S{});
  // An empty final part leaves the whole list, while a second list longer than the joined one, or
  // one that is not its tail, gives nullopt.
  EXPECT_EQ(without_final_part({}, {"a"}), (S{"a"}));
  EXPECT_EQ(without_final_part({"a"}, {"a", "b"}), std::nullopt);
  EXPECT_EQ(without_final_part({"a", "b"}, {"b"}), std::nullopt);
  EXPECT_EQ(usuniecie_list_wewnetrznych({{"a"}, {}, {"b", "c"}}), (S{"a", "b", "c"}));
  EXPECT_EQ(usuniecie_list_wewnetrznych_i({{1}, {2, 3}}), (I{1, 2, 3}));
}

TEST(Lists, NthElementCountsFromOne) {
  const S list{"a", "b", "c"};
  const struct {
    int n;
    std::optional<std::string> item;
  } cases[] = {{0, std::nullopt}, {-1, std::nullopt}, {1, "a"}, {3, "c"}, {4, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(wybierz_element_z_listy(c.n, list), c.item) << c.n;
    EXPECT_EQ(string_z_pozycji(list, c.n), c.item) << c.n;
  }
}

TEST(Lists, StringsAgainstIntegers) {
  // Blanks around the number, hex and negative octal all read, but a plus sign, trailing text and
  // the empty string do not.
  EXPECT_TRUE(lista_str_int({"1", " 2 ", "0x3", "-0o4"}, {1, 2, 3, -4}));
  EXPECT_TRUE(lista_str_int({}, {}));
  EXPECT_FALSE(lista_str_int({"1"}, {2}));
  EXPECT_FALSE(lista_str_int({"1", "2"}, {1}));
  EXPECT_FALSE(lista_str_int({"+1"}, {1}));
  EXPECT_FALSE(lista_str_int({"1x"}, {1}));
  EXPECT_FALSE(lista_str_int({""}, {0}));
}

TEST(Lists, TworzString1AppendsEachItemAndASeparator) {
  FactTable<facts::Str> tekst;
  // The table holds no text yet, so nothing can be appended; after one is added, an empty item
  // list succeeds without change.
  EXPECT_FALSE(tworz_string1(tekst, {"3"}));
  tekst.add(facts::Str{});
  EXPECT_TRUE(tworz_string1(tekst, {}));
  EXPECT_TRUE(tworz_string1(tekst, {"3", "7"}));
  ASSERT_EQ(tekst.size(), 1u);
  EXPECT_EQ(tekst.first()->value, "3, 7, ");
}

TEST(Lists, AskableConditionTables) {
  ui::Script script;
  std::ostringstream out;
  ui::ScriptedPort port(script, out);
  Session s(port);
  pamietaj_liste_dopytywalnych(s, {"old"});
  pamietaj_liste_dopytywalnych(s, {"c", "a", "b"});
  pamietaj_warunki_dopytywalne(s, {"c", "a", "b"});
  // The newer list, sorted, comes first while the older one stays, hence two lists; the single
  // dopytywalny facts keep the order given.
  EXPECT_EQ(s.store.lista_warunkow_dopytywalnych.first()->items, (S{"a", "b", "c"}));
  EXPECT_EQ(s.store.lista_warunkow_dopytywalnych.size(), 2u);
  std::vector<std::string> order;
  s.store.dopytywalny.walk([&](const facts::Str& f) { order.push_back(f.value); });
  EXPECT_EQ(order, (S{"c", "a", "b"}));
  kasowanie_dopytywalny(s);
  EXPECT_TRUE(s.store.dopytywalny.empty());
  EXPECT_TRUE(s.store.lista_warunkow_dopytywalnych.empty());
}

}  // namespace
}  // namespace qorm::store
