// leave_at_exit: a large object left to the operating system when the process ends.
#pragma once

#include <memory>

namespace qorm::platform {

// Builds with the leak checker must free everything they allocated; it says so.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kLeakChecked = true;
#else
inline constexpr bool kLeakChecked = false;
#endif
#else
inline constexpr bool kLeakChecked = false;
#endif

// Gives up `object` without destroying it, when the process is about to end: freeing a large
// knowledge base row by row takes a tenth of a whole consultation, and the operating system takes
// the memory back at once. Under the leak checker the object is freed as usual. Only for objects
// whose destructor does nothing but free memory.
template <class T>
void leave_at_exit(std::unique_ptr<T>& object) {
  if constexpr (!kLeakChecked) static_cast<void>(object.release());
}

}  // namespace qorm::platform
