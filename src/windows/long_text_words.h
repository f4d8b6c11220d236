// The words of the import's notes and row reasons on long-text columns, which are not read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qorm::windows {

// The places `columns` (1 to 3, ascending) as words: "first", "second and third", ...
std::string column_places(const std::vector<int>& columns);

// What `count` long-text columns are: "is a long text, which is not read", or the plural.
std::string not_read(std::size_t count);

// What to declare `count` long-text columns instead: "a character column of at most 255
// characters, such as VARCHAR(255), in the external data source", or the plural.
std::string short_text_columns(std::size_t count);

}  // namespace qorm::windows
