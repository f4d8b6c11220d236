// The fact tables of the inference subsystem, held by the session: the state of a consultation.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "inference/contribution_table.h"
#include "inference/resultant_table.h"
#include "inference/stack_segments.h"
#include "store/bases.h"
#include "store/fact_table.h"
#include "store/indexed_fact_table.h"
#include "store/tables.h"

namespace qorm::facts {

// One fired disjunctive rule: its conclusion, the CF of its conditions and its contribution.
struct dysjunkt {
  std::string conclusion;
  double condition_cf = 0;
  double contribution = 0;
};

// A rule that has fired, a model that has been applied.
struct regula_zastosowana {
  int rule_no = 0;
};
struct model_stosowany {
  int model_no = 0;
};

// A member of an uncertain constraint with its resultant, while it is being collected.
struct zadeklarowane_wykluczajace_p {
  std::string condition;
  double cf = 0;
};

// A value fixed during a consultation: a declared, typed or computed argument.
struct zmienna_ustalona {
  std::string name;
  double value = 0;
};

}  // namespace qorm::facts

namespace qorm::inference {

class ReadRecorder;

// The keys by which the consultation's tables are looked up.
struct ByName {
  template <class Row>
  const std::string& operator()(const Row& r) const {
    return r.name;
  }
};
struct ByRule {
  int operator()(const facts::regula_zastosowana& r) const { return r.rule_no; }
};
struct ByModel {
  int operator()(const facts::model_stosowany& m) const { return m.model_no; }
};

struct Tables {
  // The resultant CFs and the contributions they are combined from.
  ResultantTable wypadkowa_prbd;
  ContributionTable prbd{wypadkowa_prbd};
  IndexedFactTable<facts::dysjunkt, store::ByConclusion> dysjunkt;

  // The marks of what has fired or been applied.
  IndexedFactTable<facts::regula_zastosowana, ByRule> regula_zastosowana;
  IndexedFactTable<facts::model_stosowany, ByModel> model_stosowany;

  // Values of arguments fixed in this consultation.
  IndexedFactTable<facts::zmienna_ustalona, ByName> zmienna_ustalona;

  // The hypothesis of a running backward consultation; it is never cleared as a whole.
  FactTable<facts::Str> hipoteza;
  // Labels of the chaining summary, as typed.
  FactTable<facts::Str> etykieta;
  // "YES" once two members of one exact constraint have been declared true.
  FactTable<facts::Str> blad_wykluczajacych;

  // Scratch tables of the completion of exclusive conditions.
  FactTable<facts::StrList> lista_bez_warunku;
  FactTable<facts::zadeklarowane_wykluczajace_p> zadeklarowane_wykluczajace_p;

  // How many goals and model arguments are being evaluated, one inside the other, and the stack
  // segments their evaluations run on (inference/nesting.h).
  std::size_t nesting = 0;
  StackSegments stack;
  // The messages on names that cannot be evaluated written in this consultation, each once.
  std::unordered_set<std::string> unevaluable;

  // The ReadRecorder collecting now (inference/read_recorder.h), or null.
  ReadRecorder* recorder = nullptr;
};

}  // namespace qorm::inference
