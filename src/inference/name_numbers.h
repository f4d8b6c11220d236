// NameNumbers: small numbers for names, given in the order the names are first seen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace qorm::inference {

// A name as a small number.
using NameId = std::uint32_t;
inline constexpr NameId kNoName = UINT32_MAX;

// The names are kept once each, and found through one flat table of numbers probed in place, so
// that numbering or finding a name costs one hash and usually one cache line, with no
// allocation per name beyond its text.
class NameNumbers {
 public:
  // The number of a name, numbering it when it has none yet.
  NameId id(std::string_view name);
  // The number of a name, or kNoName when it has none.
  NameId find(std::string_view name) const;
  // The name of a number; the reference stays valid until clear().
  const std::string& name(NameId id) const { return names_[id]; }
  std::size_t size() const { return names_.size(); }
  void clear();

 private:
  struct Slot {
    NameId id = kNoName;
    std::uint32_t hash = 0;
  };

  // The slot of the name, or the empty slot where it would go.
  std::size_t probe(std::string_view name, std::uint32_t hash) const;
  void grow();

  std::deque<std::string> names_;
  std::vector<Slot> slots_;  // a power of two long, at most half full
};

}  // namespace qorm::inference
