// A section kept in one plain vector, shared by the tests of the fact-file reader and writer.
#pragma once

#include <vector>

#include "store/fact_file.h"

namespace qorm::store::testing {

// Tables of every argument type; `dup` is declared twice so that the first one must win.
inline std::vector<TableDecl> test_tables() {
  using T = ArgType;
  return {
      {"rule", {T::Integer, T::String, T::StringList, T::Integer, T::String}},
      {"fact", {T::String, T::String}},
      {"num", {T::Integer}},
      {"real", {T::Real}},
      {"ints", {T::IntegerList}},
      {"flag", {}},
      {"dup", {T::Integer}},
      {"dup", {T::String}},
      {"tekst_raportu", {T::String}},
  };
}

enum TestTable : std::size_t { kRule, kFact, kNum, kReal, kInts, kFlag, kDup, kDup2, kReport };

// The facts in the order they were added; the section must not outlive this object.
struct VectorSection {
  std::vector<FactLine> facts;

  Section section() {
    return Section{test_tables(), [this](FactLine&& f) { facts.push_back(std::move(f)); },
                   [this](const std::function<void(const FactLine&)>& visit) {
                     for (const FactLine& f : facts) visit(f);
                   }};
  }
};

}  // namespace qorm::store::testing
