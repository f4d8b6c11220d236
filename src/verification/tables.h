// The fact tables of the rule- and model-base verification: verdicts, findings, working tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/bases.h"
#include "store/fact_table.h"
#include "verification/first_flattenings.h"
#include "verification/flattening.h"
#include "verification/flattening_bounds.h"
#include "verification/key_cycles.h"
#include "verification/rule_index.h"

namespace qorm::facts {

// An external-inconsistency finding: the rule the search started from, the rule whose
// conditions hold the finding, and the chain of rules from that rule back to the root.
struct reguly_sprzeczne {
  int root = 0;
  int rule = 0;
  Ints chain;
};

// A rule flattened down to askable conditions, with the numbers of the rules used on the way.
struct flattened_rule {
  int no = 0;
  std::string conclusion;
  Strings conditions;
  Ints used;
};
using regula_splaszczona_1w = flattened_rule;
using sprzecznosc_1w = flattened_rule;

// A test that found more findings than its report lists: how many it found, and whether it stopped
// counting there.
struct counted_findings {
  std::string test;
  std::size_t found = 0;
  bool more = false;
};

// Two flattenings of one conclusion found redundant against each other.
struct para_splaszczona_n1 {
  int first_no = 0;
  std::string conclusion;
  Strings first_conditions;
  Ints first_used;
  int second_no = 0;
  Strings second_conditions;
  Ints second_used;
};
struct reguly_nadmiarowe_n1 {
  int first_no = 0;
  int second_no = 0;
};

// Models whose result or conclusion feeds back into themselves.
struct model_arytmetyczny_sprzeczny {
  int no = 0;
  std::string result;
};
struct model_arytmetyczny_sprzeczny_gleboko {
  int no = 0;
  Ints chain;
  std::string result;
};
struct model_relacyjny_sprzeczny {
  int no = 0;
  std::string conclusion;
};
// A relational model whose go-ahead condition needs its own conclusion through other models: the
// chain holds the model whose go-ahead condition is the conclusion first, then the models passed
// through on the way back, and the examined model's own number last.
struct relational_model_cycle {
  int no = 0;
  Ints chain;
  std::string conclusion;
};
// A model and a rule that are jointly inconsistent.
struct modele_i_reguly_sprzeczne {
  int model_no = 0;
  int rule_no = 0;
  Ints rules_used;
  Ints model_chain;
};

}  // namespace qorm::facts

namespace qorm::verification {

// The flattenings of one rule, all of them, and whether the last could not end.
struct RuleFlattenings {
  std::vector<Flattening> all;
  bool cut = false;
};

// The flattenings of the loaded rule base, each rule's made at most once and then shared by
// every test that needs them. With `sharing` off every request flattens afresh (to measure what
// the sharing saves); with `bounding` off no run is passed over on the bounds, so every search
// walks every flattening (the reference the bounded searches are checked against).
struct FlatteningCache {
  RuleIndex index;
  std::unique_ptr<FlatteningBounds> bounds;           // of `index`, made with it
  std::unique_ptr<FirstFlattenings> firsts;           // of `index`, made with it
  std::unique_ptr<KeyCycles> key_cycles;              // of `index`, made when first asked for
  std::vector<std::optional<RuleFlattenings>> rules;  // by the rule's position in `rule`
  bool sharing = true;
  bool bounding = true;
  // How many flattenings were made rather than replayed since the rule base was loaded: what
  // the sharing saves shows here.
  std::uint64_t made = 0;
};

struct Tables {
  // Rule base: "YES"/"NO" verdicts and the findings behind them.
  FactTable<facts::Str> sprzecznosc_1z;  // external inconsistency
  FactTable<facts::reguly_sprzeczne> reguly_sprzeczne;
  FactTable<facts::Str> rozszerzenie;  // the rule-base file name after the knowledge-base name
  FactTable<facts::regula_splaszczona_1w> regula_splaszczona_1w;
  FactTable<facts::sprzecznosc_1w> sprzecznosc_1w;
  FactTable<facts::Str> sprzecznosc_1_w;  // internal inconsistency
  FactTable<facts::para_splaszczona_n1> para_splaszczona_n1;
  FactTable<facts::reguly_nadmiarowe_n1> reguly_nadmiarowe_n1;
  FactTable<facts::Str> jest_nadmiar;

  // The text accumulator in which the diagnostic reports assemble the texts of their notes.
  FactTable<facts::Str> tekst;
  // The tests stopped before their end, by name, until they run again or a rule base is loaded:
  // a stopped test refuses nothing, and its findings so far are reported as a partial list.
  FactTable<facts::Str> stopped_test;
  // The tests whose reports list only their first findings, until they run again or a rule base
  // is loaded.
  FactTable<facts::counted_findings> counted_findings;
  // The tests whose findings a diagnosing command has shown, by name, until those findings are
  // cleared: what is left to the user then is the repair.
  FactTable<facts::Str> diagnosed_test;
  // The flattenings of the rules, cleared when a rule base is loaded.
  FlatteningCache flattenings;

  // Model base, and models with rules.
  FactTable<facts::model_arytmetyczny_sprzeczny> model_arytmetyczny_sprzeczny;
  FactTable<facts::model_arytmetyczny_sprzeczny_gleboko> model_arytmetyczny_sprzeczny_gleboko;
  FactTable<facts::model_relacyjny_sprzeczny> model_relacyjny_sprzeczny;
  FactTable<facts::relational_model_cycle> relational_model_cycle;
  FactTable<facts::Str> model_aryt_sprzeczny;     // "YES"
  FactTable<facts::Str> model_sprzeczny_gleboko;  // "YES"
  FactTable<facts::Str> model_rela_sprzeczny;     // "YES"
  FactTable<facts::modele_i_reguly_sprzeczne> modele_i_reguly_sprzeczne;
  FactTable<facts::Str> sprzecznosc_mr;  // "YES" or "NO"
};

}  // namespace qorm::verification
