// The child of a test answers for itself and ends there, whatever its check does.
#include "testing/forked_child.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace qorm::testing {
namespace {

// Each case's check runs through in_child and its answer is compared with the expected one; the
// parent's pid is taken here, before any fork, so the third case can tell whether its check ran in
// the test process itself.
TEST(InChild, TheChildAnswersAndEndsThereWhateverItsCheckDoes) {
  const pid_t parent = ::getpid();
  const struct {
    const char* what;
    std::function<std::string()> check;
    std::string answer;
  } cases[] = {
      {"all well", [] { return std::string(); }, ""},
      {"a fault", [] { return std::string("a fault"); }, "a fault"},
      {"in a process of its own",
       [parent] { return ::getpid() == parent ? std::string("ran in the test") : std::string(); },
       ""},
      {"a throw", []() -> std::string { throw std::runtime_error("no memory left"); },
       "threw: no memory left"},
      {"a throw of no exception", []() -> std::string { throw 3; },
       "threw something that is no exception"},
      {"an exit of its own", []() -> std::string { ::_exit(4); }, "the child exited with status 4"},
      {"a signal",
       []() -> std::string {
         ::raise(SIGKILL);
         // Never reached: SIGKILL cannot be caught, so the answer comes only from in_child's
         // report of the signal, 9 being SIGKILL's number.
         return "lived on";
       },
       "the child ended by signal 9"},
  };
  // The case's `what` is streamed after a failure, naming which ending went wrong.
  for (const auto& c : cases) EXPECT_EQ(in_child(c.check), c.answer) << c.what;
}

}  // namespace
}  // namespace qorm::testing
