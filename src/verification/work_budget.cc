// The work budget's polls: the progress dialog and the memory guard.
#include "verification/work_budget.h"

#include <limits>

#include "platform/memory.h"

namespace qorm::verification {
namespace {

// Units between two polls: a few hundred microseconds of searching, so that the progress dialog
// stays responsive and the polls cost the searches next to nothing.
constexpr std::int64_t kPollUnits = 1 << 16;

// How often the memory the program holds is looked at: reading it costs a few microseconds.
constexpr std::chrono::milliseconds kMemoryEvery{50};

// A test may take three quarters of the memory the machine could still give when it started: the
// rest stays for the program's own work after the stop and for the other programs that run.
constexpr std::uint64_t kMemoryShareNumerator = 3;
constexpr std::uint64_t kMemoryShareDenominator = 4;

std::uint64_t memory_limit() {
  const std::uint64_t resident = platform::resident_bytes();
  const std::uint64_t available = platform::available_bytes();
  if (resident == 0 || available == 0) return 0;
  return resident + available / kMemoryShareDenominator * kMemoryShareNumerator;
}

}  // namespace

WorkBudget::WorkBudget(ui::Port& port, std::string title, std::string item) : WorkBudget() {
  port_ = &port;
  step_.item = std::move(item);
  port.progress_begin(title);
  // A Cancel pressed before the first step stops the test before any work.
  poll();
}

WorkBudget::WorkBudget() : WorkBudget(std::numeric_limits<std::uint64_t>::max()) {}

WorkBudget::WorkBudget(std::uint64_t units)
    : units_left_(units),
      until_poll_(kPollUnits),
      memory_limit_(memory_limit()),
      memory_checked_(std::chrono::steady_clock::now()) {}

void WorkBudget::close() {
  if (port_ != nullptr) port_->progress_end();
  port_ = nullptr;
}

void WorkBudget::poll() {
  until_poll_ = kPollUnits;
  check_memory();
  if (stop_ == Stop::kNone && port_ != nullptr && !port_->progress_step(step_))
    stop_ = Stop::kCancelled;
}

void WorkBudget::check_memory() {
  if (memory_limit_ == 0) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - memory_checked_ < kMemoryEvery) return;
  memory_checked_ = now;
  if (platform::resident_bytes() > memory_limit_) stop_ = Stop::kMemory;
}

}  // namespace qorm::verification
