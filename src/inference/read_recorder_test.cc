// Tests of the recording of the names an attempt looks up.
#include "inference/read_recorder.h"

#include <gtest/gtest.h>

#include "inference/chaining_state.h"
#include "inference/test_session.h"

namespace qorm::inference {
namespace {

using Names = std::vector<std::string>;

TEST(ReadRecorder, CollectsTheLookUpsOfItsLifeAndHandsBackToTheOuterOne) {
  TestSession t;
  // No recorder is live here, so this look-up is collected by none.
  resultant(t.s, "before");  // nobody records
  ReadRecorder outer(t.s);
  resultant(t.s, "a");
  {
    ReadRecorder inner(t.s);
    fixed_value(t.s, "b");
    // A look-up by number is still recorded by its name, "c".
    resultant(t.s, t.s.inference.wypadkowa_prbd.id("c"));
    EXPECT_EQ(inner.names(), (Names{"b", "c"}));
  }
  // Once inner has ended, outer collects again, and it never sees b or c.
  fixed_value(t.s, "d");
  EXPECT_EQ(outer.names(), (Names{"a", "d"}));
}

TEST(ReadRecorder, AnExceptionEndsTheRecording) {
  TestSession t;
  try {
    ReadRecorder r(t.s);
    throw 1;
  } catch (int) {
  }
  // The destructor runs during unwinding, so the session's recorder returns to none.
  EXPECT_EQ(t.s.inference.recorder, nullptr);
}

}  // namespace
}  // namespace qorm::inference
