// Tests of the membership of a condition in the exact constraint base.
#include "store/constraint_membership.h"

#include <gtest/gtest.h>

#include "testing/test_session.h"

namespace qorm::store {
namespace {

TEST(ExactConstraintMembership, OnlyExactConstraintsAndExactSpelling) {
  struct Case {
    const char* condition;
    bool member;
  };
  qorm::testing::TestSession<Session> t;
  t.s.store.constraint.add({1, {"x", "y"}});
  t.s.store.constraint.add({2, {"z", "x", "nw"}});
  t.s.store.constraint_u.add({3, {"u", "v"}});
  for (const Case& c :
       {Case{"x", true}, {"nw", true}, {"u", false}, {"nx", false}, {"w", false}, {"X", false}}) {
    SCOPED_TRACE(c.condition);
    EXPECT_EQ(warunek_z_bazy_ograniczen(t.s, c.condition), c.member);
  }
}

}  // namespace
}  // namespace qorm::store
