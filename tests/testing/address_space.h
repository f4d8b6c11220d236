// An address-space limit for a test's child: how a test runs the program short of memory
// without using much of the machine's.
#pragma once

#include <cstdint>

namespace qorm::testing {

// Limits the address space of this process to what it has mapped now and `room` bytes more (as
// ulimit -v does); false when the limit cannot be set. Meant for a child of in_child: the limit
// stays for the rest of the process.
bool leave_to_map(std::uint64_t room);

}  // namespace qorm::testing
