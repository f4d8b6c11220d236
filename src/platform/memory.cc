// Resident and available memory, read from the system's own counters.
#include "platform/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

namespace qorm::platform {

namespace {

// The first unsigned number of a file, such as a control group's limit; none for "max" or a
// missing file.
std::optional<std::uint64_t> number_in(const std::string& path) {
  std::ifstream in(path);
  unsigned long long value = 0;
  if (!(in >> value)) return std::nullopt;
  return value;
}

// The value of the line "NAME N" of a control group's memory.stat; 0 when it has none.
std::uint64_t statistic(const std::string& path, const std::string& name) {
  std::ifstream in(path);
  std::string key;
  unsigned long long value = 0;
  while (in >> key >> value)
    if (key == name) return value;
  return 0;
}

// What the program's control group still lets it take: its limit less its use, under cgroup v2
// ("0::PATH") or the v1 memory controller ("N:memory:PATH"). The use counts the files the group
// has read as well; those of them not used lately are given back as soon as memory is asked
// for, so they count as free. None where no limit is set.
std::optional<std::uint64_t> control_group_headroom() {
  std::ifstream groups("/proc/self/cgroup");
  for (std::string line; std::getline(groups, line);) {
    std::optional<std::uint64_t> limit, used;
    std::uint64_t reclaimable = 0;
    if (line.rfind("0::", 0) == 0) {
      const std::string dir = "/sys/fs/cgroup" + line.substr(3);
      limit = number_in(dir + "/memory.max");
      used = number_in(dir + "/memory.current");
      reclaimable = statistic(dir + "/memory.stat", "inactive_file");
    } else if (const std::size_t at = line.find(":memory:"); at != std::string::npos) {
      const std::string dir = "/sys/fs/cgroup/memory" + line.substr(at + 8);
      limit = number_in(dir + "/memory.limit_in_bytes");
      used = number_in(dir + "/memory.usage_in_bytes");
      reclaimable = statistic(dir + "/memory.stat", "total_inactive_file");
    }
    if (limit && used) {
      const std::uint64_t held = *used > reclaimable ? *used - reclaimable : 0;
      return *limit > held ? *limit - held : 0;
    }
  }
  return std::nullopt;
}

// What the address-space limit (ulimit -v) still lets the program map. None without a limit.
std::optional<std::uint64_t> address_space_headroom() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return std::nullopt;
  unsigned long long pages = 0;
  const int read = std::fscanf(f, "%llu", &pages);
  std::fclose(f);
  if (read != 1) return std::nullopt;
  const std::uint64_t mapped = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  return limit.rlim_cur > mapped ? limit.rlim_cur - mapped : 0;
}

std::uint64_t machine_available_bytes() {
  if (std::FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[256];
    unsigned long long kib = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f) != nullptr)
      found = std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1;
    std::fclose(f);
    if (found) return kib * 1024;
  }
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(page) / 2;
}

}  // namespace

std::uint64_t resident_bytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  unsigned long long size = 0;
  unsigned long long resident = 0;
  const int read = std::fscanf(f, "%llu %llu", &size, &resident);
  std::fclose(f);
  if (read != 2) return 0;
  return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

std::uint64_t available_bytes() {
  std::uint64_t available = machine_available_bytes();
  for (const std::optional<std::uint64_t> headroom :
       {control_group_headroom(), address_space_headroom()})
    if (headroom) available = std::min(available, std::max<std::uint64_t>(*headroom, 1));
  return available;
}

}  // namespace qorm::platform
