/*
 * Checks the three list helpers on short lists and on the empty list, which gives a count of 0, no
 * texts and nullopt.
 */
#include "windows/list_helpers.h"

#include <gtest/gtest.h>

namespace qorm::windows {
namespace {

TEST(ListHelpers, CountTurnIntoTextsAndTakeTheFirst) {
  EXPECT_EQ(dlugosc_listy1(facts::Strings{"a", "b", "c"}), 3);
  EXPECT_EQ(dlugosc_listy1(facts::Ints{}), 0);
  EXPECT_EQ(zmien_na_stringa({3, 12, 0, -2}), (facts::Strings{"3", "12", "0", "-2"}));
  EXPECT_EQ(zmien_na_stringa({}), facts::Strings{});
  EXPECT_EQ(zmien_na_string({"first", "second"}), "first");
  EXPECT_EQ(zmien_na_string({}), std::nullopt);
}

}  // namespace
}  // namespace qorm::windows
