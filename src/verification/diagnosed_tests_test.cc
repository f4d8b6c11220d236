// The record of the diagnosed tests goes with the findings it was made on.
#include "verification/diagnosed_tests.h"

#include <gtest/gtest.h>

#include "verification/clearing.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

// Each case marks all three tests diagnosed, runs one clearing function, then expects only that
// function's own test to be forgotten. The three model clearings must all leave the external and
// joint records in place.
TEST(DiagnosedTests, EachClearingOfFindingsForgetsItsOwnTestAlone) {
  const StoppableTest* tests[] = {&kExternalTest, &kModelTest, &kJointModelTest};
  const struct {
    void (*clear)(Session&);
    const StoppableTest* forgotten;
  } cases[] = {
      {kasowanie_sprzecz_1z, &kExternalTest},
      {kasowanie_model_arytmetyczny_sprzeczny, &kModelTest},
      {kasowanie_model_arytmetyczny_sprzeczny_gleboko, &kModelTest},
      {kasowanie_model_relacyjny_sprzeczny, &kModelTest},
      {kasowanie_modeli_i_regul_sprzecznych, &kJointModelTest},
  };
  for (const auto& c : cases) {
    // A fresh session for every case, so the forgetting done by one clearing cannot hide or fake
    // the result of the next.
    RuleBaseSession t({});
    for (const StoppableTest* test : tests) record_diagnosed(t.s, *test);
    c.clear(t.s);
    // The message names both the test the case forgets and the test checked, so a failing pair can
    // be identified.
    for (const StoppableTest* test : tests)
      EXPECT_EQ(diagnosed(t.s, *test), test != c.forgotten)
          << c.forgotten->name << " / " << test->name;
  }
}

}  // namespace
}  // namespace qorm::verification
