// The list operations of the joint redundancy search and its group test.
#include "constraints/list_operations.h"

#include <gtest/gtest.h>

#include <string>

namespace qorm::constraints {
namespace {

using S = std::vector<std::string>;
using L = Lists<std::string>;

// The common part keeps each item of the first list that is found in every other list, repeats
// included: "a" comes twice from {a,b,a}, though {a,c} has only one. No lists at all give no
// value.
TEST(ListOperations, CommonPartAndNonEmpty) {
  EXPECT_EQ(iloczyn_mnogosciowy(L{{"a", "b", "a"}, {"a", "c"}}), (S{"a", "a"}));
  EXPECT_EQ(iloczyn_mnogosciowy(L{{"x"}}), (S{"x"}));
  EXPECT_FALSE(iloczyn_mnogosciowy(L{}).has_value());

  // nietrywialna is false as soon as any list is empty, and true for no lists at all.
  EXPECT_FALSE(nietrywialna(L{{"a"}, {}}));
  EXPECT_TRUE(nietrywialna(L{}));
}

TEST(ListOperations, Remainders) {
  // Every copy of a removed item goes, and the remainders come back in the reverse order of the
  // lists, so {c,b,c} gives {b}, placed first.
  EXPECT_EQ(roznica_mnogosciowa(L{{"c", "a"}, {"c", "b", "c"}}, S{"c"}), (L{{"b"}, {"a"}}));
  // Of remainders equal as multisets only the last stays.
  EXPECT_EQ(redukuj_lista(L{{"b", "a"}, {"x"}, {"a", "b"}}), (L{{"x"}, {"a", "b"}}));
  EXPECT_EQ(redukuj_lista(L{{"a", "b", "a"}, {"b", "a", "a"}}), (L{{"b", "a", "a"}}));
  // Counts matter: {a,b} and {a,b,b} are different multisets, so both stay.
  EXPECT_EQ(redukuj_lista(L{{"a", "b"}, {"a", "b", "b"}}), (L{{"a", "b"}, {"a", "b", "b"}}));
  // Two empty remainders are equal, so only one is left.
  EXPECT_EQ(redukuj_lista(L{{}, {}}), (L{{}}));
}

struct GroupCase {
  const char* what;
  L lists;
  L constraints;
  bool passes;
};

TEST(ListOperations, GroupTest) {
  // Each case gives the lists, the constraints of one number and whether the test passes. One
  // passing constraint is enough. No list fails even though nietrywialna holds for no lists.
  const GroupCase cases[] = {
      {"the remainders use up the constraint", {{"c", "a"}, {"c", "b"}}, {{"a", "b"}}, true},
      {"a remainder is empty", {{"c", "a"}, {"c"}}, {{"a", "b"}}, false},
      {"a remainder of two", {{"c", "a", "d"}, {"c", "b"}}, {{"a", "b"}}, false},
      {"a later remainder is only looked at for being empty",
       {{"c", "a", "d"}, {"c", "a"}, {"c", "b"}},
       {{"a", "b"}},
       true},
      {"the constraint is not used up", {{"a"}, {"b"}}, {{"a", "b", "x"}}, false},
      {"a repeated member needs two remainders", {{"a"}, {"b"}}, {{"a", "a", "b"}}, false},
      {"the second constraint of the number passes",
       {{"a"}, {"b"}},
       {{"a", "x"}, {"b", "a"}},
       true},
      {"no list", {}, {{"a", "b"}}, false},
  };
  // The case text is streamed so that a failing expectation names its case.
  for (const GroupCase& c : cases)
    EXPECT_EQ(group_passes(c.lists, c.constraints), c.passes) << c.what;
}

}  // namespace
}  // namespace qorm::constraints
