// Storing a derived list: the tables of derived lists hold one list, that of the latest
// computation.
#pragma once

#include <utility>

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::store {

inline void store_list(FactTable<facts::StrList>& table, facts::Strings items) {
  table.clear();
  table.add(facts::StrList{std::move(items)});
}

}  // namespace qorm::store
