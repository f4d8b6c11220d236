// Lists of numbers as the texts the windows show.
#include "windows/list_helpers.h"

namespace qorm::windows {

facts::Strings zmien_na_stringa(const facts::Ints& numbers) {
  facts::Strings texts;
  texts.reserve(numbers.size());
  for (int n : numbers) texts.push_back(std::to_string(n));
  return texts;
}

std::optional<std::string> zmien_na_string(const facts::Strings& texts) {
  if (texts.empty()) return std::nullopt;
  return texts.front();
}

}  // namespace qorm::windows
