// The address-space limit, set from the size the system counts for the process.
#include "testing/address_space.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace qorm::testing {

bool leave_to_map(std::uint64_t room) {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  if (!(statm >> pages)) return false;
  const rlimit limit{pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) + room,
                     RLIM_INFINITY};
  return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace qorm::testing
