// How much memory the program holds and how much the machine can still give it.
#pragma once

#include <cstdint>

namespace qorm::platform {

// The bytes of the program's memory that are resident in the machine's memory now; 0 when the
// system does not tell.
std::uint64_t resident_bytes();

// The bytes the program can still be given without swapping or being refused: what the system
// counts as available (or, where it does not tell, half of the machine's memory), but no more
// than the program's control group and its address-space limit (ulimit -v) still allow.
std::uint64_t available_bytes();

}  // namespace qorm::platform
