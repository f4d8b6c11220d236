// NameNumbers: small numbers for names, given in the order the names are first seen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "store/name_index.h"

namespace qorm::inference {

// A name as a small number.
using NameId = std::uint32_t;
inline constexpr NameId kNoName = store::NameIndex::kNone;

// The names are kept once each, and found through the store's flat name index, so that
// numbering or finding a name costs one hash and usually one cache line, with no allocation per
// name beyond its text.
class NameNumbers {
 public:
  // The number of a name, numbering it when it has none yet.
  NameId id(std::string_view name);
  // The number of a name, or kNoName when it has none.
  NameId find(std::string_view name) const { return index_.find(name); }
  // The name of a number; the reference stays valid until clear().
  const std::string& name(NameId id) const { return names_[id]; }
  std::size_t size() const { return names_.size(); }
  // Room for `names` names in the index without growing it.
  void reserve(std::size_t names) { index_.reserve(names); }
  void clear();

 private:
  std::deque<std::string> names_;  // never moved, so the index may hold views of them
  store::NameIndex index_;
};

}  // namespace qorm::inference
