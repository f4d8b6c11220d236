// The peak resident memory of the benchmark process so far, for the benchmarks' counters.
#pragma once

#include <sys/resource.h>

namespace qorm::bench {

// In MiB; the kernel reports it in KiB.
inline double peak_rss_mib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace qorm::bench
