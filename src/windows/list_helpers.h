// Small list operations of the record windows and the import dialogs.
#pragma once

#include <optional>
#include <string>

#include "store/bases.h"

namespace qorm::windows {

// The number of elements of a list; 0 for the empty list.
template <class List>
int dlugosc_listy1(const List& list) {
  return static_cast<int>(list.size());
}

// Each integer as its decimal text, in the same order.
facts::Strings zmien_na_stringa(const facts::Ints& numbers);

// The first element; nullopt for the empty list.
std::optional<std::string> zmien_na_string(const facts::Strings& texts);

}  // namespace qorm::windows
