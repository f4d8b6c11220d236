// The words on long-text columns, shared by the note that nothing was imported and the reasons of
// the rows passed over.
#include "windows/long_text_words.h"

namespace qorm::windows {

std::string column_places(const std::vector<int>& columns) {
  static constexpr const char* kWords[] = {"first", "second", "third"};
  std::string out;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += i + 1 == columns.size() ? " and " : ", ";
    out += kWords[columns[i] - 1];
  }
  return out;
}

std::string not_read(std::size_t count) {
  return count == 1 ? "is a long text, which is not read" : "are long texts, which are not read";
}

std::string short_text_columns(std::size_t count) {
  return std::string(count == 1 ? "a character column" : "character columns") +
         " of at most 255 characters, such as VARCHAR(255), in the external data source";
}

}  // namespace qorm::windows
