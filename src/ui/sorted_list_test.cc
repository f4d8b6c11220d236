/*
 * Checks that letters sort without regard to case and that entries differing only in case keep
 * their input order.
 */
#include "ui/sorted_list.h"

#include <gtest/gtest.h>

namespace qorm::ui {
namespace {

TEST(SortedAsListed, IgnoresTheCaseOfLettersAndKeepsTheOrderOfEntriesThatDifferOnlyInCase) {
  EXPECT_EQ(
      sorted_as_listed({"fuel.txt", "Battery.txt", "FUEL.txt", "case data", "Case_data"}),
      (std::vector<std::string>{"Battery.txt", "case data", "Case_data", "fuel.txt", "FUEL.txt"}));
}

}  // namespace
}  // namespace qorm::ui
