// Fuzz target of the fact-file reader: any bytes load or stop with a well-formed load error, and
// whatever loads writes out and reads back into the same facts.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "store/fact_file.h"
#include "store/quoted_text.h"

namespace {

using qorm::store::ArgType;
using qorm::store::FactLine;
using qorm::store::LoadError;
using qorm::store::Section;

// Short names, so that the fuzzer finds them, and one table of every argument type.
Section vector_section(std::vector<FactLine>& facts) {
  using T = ArgType;
  return Section{{{"s", {T::String}},
                  {"i", {T::Integer}},
                  {"r", {T::Real}},
                  {"l", {T::StringList}},
                  {"n", {T::IntegerList}},
                  {"e", {}},
                  {"rule", {T::Integer, T::String, T::StringList, T::Integer, T::String}}},
                 [&facts](FactLine&& f) { facts.push_back(std::move(f)); },
                 [&facts](const std::function<void(const FactLine&)>& visit) {
                   for (const FactLine& f : facts) visit(f);
                 }};
}

// A fault of one line, at a column of it, quoted cut with the fault inside the quote or just after
// it, and what is cut away before the fault lies before the position; only an empty line has no
// column.
bool known_error(const LoadError& e) {
  const bool numbered =
      e.number == 1030 || e.number == 1031 || (e.number >= 1401 && e.number <= 1409);
  const std::string& quoted = e.line.text;
  const bool one_line = quoted.find_first_of("\r\n") == std::string::npos;
  return numbered && one_line && quoted.size() <= qorm::store::kQuotedWidth &&
         (e.position == 0) == quoted.empty() && e.line.column >= 0 &&
         static_cast<std::size_t>(e.line.column) <= quoted.size() + 1 &&
         e.position >= e.line.column;
}

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<FactLine> read;
  LoadError error;
  if (!qorm::store::load_section_text(vector_section(read), text, error)) check(known_error(error));

  const std::optional<std::string> saved = qorm::store::section_text(vector_section(read));
  check(saved.has_value());
  std::vector<FactLine> again;
  check(qorm::store::load_section_text(vector_section(again), *saved, error));
  check(again.size() == read.size());
  for (std::size_t i = 0; i < read.size(); ++i)
    check(again[i].table == read[i].table && again[i].args == read[i].args);
  return 0;
}
