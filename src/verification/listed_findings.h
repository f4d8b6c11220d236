// How many findings a test keeps for its report and how far it counts them, and the line that
// tells the user when a report lists only the first ones.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "verification/session.h"
#include "verification/test_stops.h"

namespace qorm::verification {

// The findings a report lists at most. Each one is shown in a note too: past this a report holds
// more than anyone reads, and a user repairs the first ones and runs the test again.
inline constexpr std::size_t kListedFindings = 1000;

// How far a test counts its findings before it ends with its verdict: the verdict is known at
// the first one, and on some bases the findings run into the millions.
inline constexpr std::size_t kCountedFindings = 100000;

// The findings of one search by the kinds its report lists one after another (rules inconsistent
// by themselves before rules inconsistent through others, say). The search keeps the first
// kListedFindings of each kind, so that the report can list its first kListedFindings in its own
// order whatever order the search met them in.
class FindingTally {
 public:
  explicit FindingTally(std::size_t kinds) : kept_(kinds, 0) {}

  // Counts one finding of `kind`; true when the search is to keep it for the report.
  bool count(std::size_t kind) {
    ++found_;
    if (kept_[kind] == kListedFindings) return false;
    ++kept_[kind];
    return true;
  }
  // Whether the search has counted as far as it counts; it ends there, with its verdict.
  bool full() const { return found_ >= kCountedFindings; }
  std::size_t found() const { return found_; }

 private:
  std::vector<std::size_t> kept_;
  std::size_t found_ = 0;
};

// Keeps, until `test` runs again or a rule base is loaded, how many findings its search counted
// (`more`: and that it stopped counting there) when they are more than a report lists; forgets an
// earlier count otherwise.
void record_count(Session& s, const StoppableTest& test, std::size_t found, bool more);
void record_count(Session& s, const StoppableTest& test, const FindingTally& tally);

// In a verdict or a diagnostic report: the line, to the message window and the report text, that
// says how many findings `test` counted and that the report lists only the first ones, when it
// counted more than that; `what` names the findings ("inconsistencies").
void mark_listed_findings(Session& s, const StoppableTest& test, const std::string& what);

// A report's count of the findings it has listed: next() is true for the first kListedFindings.
class ListedFindings {
 public:
  bool next() {
    if (listed_ == kListedFindings) return false;
    ++listed_;
    return true;
  }

 private:
  std::size_t listed_ = 0;
};

}  // namespace qorm::verification
