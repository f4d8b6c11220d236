// The count of findings beyond those a report lists, kept for the report and told to the user.
#include "verification/listed_findings.h"

#include "store/report.h"

namespace qorm::verification {

// Drops any earlier count of this test before adding one, so a count stays only while the latest
// search found more than kListedFindings: 1003 found is kept, while 1000 found leaves none.
void record_count(Session& s, const StoppableTest& test, std::size_t found, bool more) {
  s.verification.counted_findings.remove_all(
      [&](const facts::counted_findings& f) { return f.test == test.name; });
  if (found > kListedFindings) s.verification.counted_findings.add({test.name, found, more});
}

// A full tally stopped counting at kCountedFindings, so its found() is a floor and is kept as
// `more`.
void record_count(Session& s, const StoppableTest& test, const FindingTally& tally) {
  record_count(s, test, tally.found(), tally.full());
}

void mark_listed_findings(Session& s, const StoppableTest& test, const std::string& what) {
  const facts::counted_findings* count = s.verification.counted_findings.first(
      [&](const facts::counted_findings& f) { return f.test == test.name; });
  if (count == nullptr) return;
  // "at least" appears only for a count that stopped counting, so the number shown never claims to
  // be the exact total.
  store::pisz(s, " " + std::string(test.name) + " found " + (count->more ? "at least " : "") +
                     std::to_string(count->found) + " " + what +
                     "; the diagnostic report lists only the first " +
                     std::to_string(kListedFindings) + " of them.");
  store::piszcr(s);
  store::piszcr(s);
}

}  // namespace qorm::verification
