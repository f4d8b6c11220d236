// WorkBudget: what stops a verification test before its end: the user's Cancel in its progress
// dialog, or memory about to run out.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/port.h"

namespace qorm::verification {

// What a name costs that a test stores as text in a table: a string takes about eight times the
// memory of a number.
inline constexpr std::uint64_t kStoredNameUnits = 8;

// Why a test stopped before its end.
enum class Stop {
  kNone,
  kCancelled,  // the user pressed Cancel in the progress dialog
  kMemory,     // what the test held would soon have exhausted the machine's memory
};

// The searches spend units (a step of a search, or a name or number they store) and stop once
// spend() returns false. Spending is a counter most of the time: every so many units, and at each
// position(), the budget tells the progress dialog where the test stands and, a few times a
// second, looks at how much memory the program holds.
class WorkBudget {
 public:
  // A test titled `title` (such as "The test for redundancies") that counts `item`s ("rule",
  // "model") in its outer loop and shows its progress through `port`. The port must outlive the
  // budget; the progress dialog closes when the budget ends or close() is called.
  WorkBudget(ui::Port& port, std::string title, std::string item = "rule");
  // A test without a progress dialog, stopped only by memory; with `units`, also once that many
  // units are spent, which then counts as memory running out (so that a test of the searches can
  // reach a stop at once).
  WorkBudget();
  explicit WorkBudget(std::uint64_t units);
  WorkBudget(const WorkBudget&) = delete;
  WorkBudget& operator=(const WorkBudget&) = delete;
  ~WorkBudget() { close(); }

  // Takes `units` from the budget; false, and from then on always false, once the test must stop.
  bool spend(std::uint64_t units) {
    if (stop_ != Stop::kNone) return false;
    if (units > units_left_) {
      units_left_ = 0;
      stop_ = Stop::kMemory;
      return false;
    }
    units_left_ -= units;
    if ((until_poll_ -= static_cast<std::int64_t>(units)) < 0) poll();
    return stop_ == Stop::kNone;
  }
  bool spent() const { return stop_ != Stop::kNone; }
  Stop stop() const { return stop_; }

  // Where the test stands, for its progress display: item `done` of `total` (rules, models).
  void position(std::size_t done, std::size_t total) {
    step_.done = done;
    step_.total = total;
    if (stop_ == Stop::kNone) poll();
  }
  std::size_t done() const { return step_.done; }
  std::size_t total() const { return step_.total; }

  // One flattening more gone through, for the progress display.
  void flattened() { ++step_.flattenings; }

  // Closes the progress dialog, before the test's verdict is shown.
  void close();

 private:
  void poll();
  void check_memory();

  ui::Port* port_ = nullptr;
  ui::ProgressStep step_;
  Stop stop_ = Stop::kNone;
  std::uint64_t units_left_;
  std::int64_t until_poll_;
  std::uint64_t memory_limit_ = 0;  // resident bytes at which the test stops; 0: not known
  std::chrono::steady_clock::time_point memory_checked_;
};

}  // namespace qorm::verification
