// StoreTables: the fact tables of the knowledge-base store, held by the session.
#pragma once

#include <memory>
#include <string>

#include "store/bases.h"
#include "store/fact_table.h"
#include "store/indexed_fact_table.h"
#include "store/pending_lists.h"

namespace qorm::store {

// The keys by which the rule groups, and the tables of a consultation, are looked up.
struct ByConclusion {
  template <class Row>
  const std::string& operator()(const Row& r) const {
    return r.conclusion;
  }
};
struct ByResult {
  template <class Model>
  const std::string& operator()(const Model& m) const {
    return m.result;
  }
};

// A table of models of one kind, found by result or conclusion.
template <class Model>
using ModelTable = IndexedFactTable<Model, ByResult>;

struct RuleNames;
struct RulesByCondition;

// Readers that need one value take the first fact of a table. A base counts as loaded exactly
// while its short name table (`nazwa_re`, `nazwa_mo`, `nazwa_og`, `nazwa_op`, `nazwa_ra`,
// `nazwa_gr`, `nazwa_me`) holds a fact.
struct Tables {
  // Rule base: the section read from "RU*.AUB" (remark and set-aside lines are kept nowhere).
  FactTable<facts::fact> fact;
  FactTable<facts::StrList> lista_wszystkich_dopytywalnych_dla_wyswietlania;  // display list
  // The rules and disjunctive declarations, found by conclusion.
  IndexedFactTable<facts::rule, ByConclusion> rule;
  IndexedFactTable<facts::disjunctive_rule, ByConclusion> disjunctive_rule;
  // Rule base: loaded-base names and the lists derived from the rules.
  FactTable<facts::Str> nazwa_re;                  // file name without directory
  FactTable<facts::Str> nazwa_re_pelna;            // full path
  FactTable<facts::StrList> lista_warunkow;        // conditions, "n" stripped, no repeats
  FactTable<facts::StrList> lista_wnioskow_regul;  // conclusions, no repeats
  FactTable<facts::Str> wyroznik;                  // the knowledge-base name
  FactTable<facts::Str> opis;                      // "..\ABSTRACTS\" + knowledge-base name + ".ABS"

  // The rule groups: the pending rules per conclusion, built when a rule base is loaded, put
  // back as built when a consultation starts, and reduced as the rules contribute.
  PendingLists lista_numerow_regul_kumulatywnych;
  PendingLists lista_numerow_regul_dysjunktywnych;
  // The numbers of the rules that have each condition among their conditions (once per
  // occurrence, in rule-table order), so that re-arming the rules of a condition does not scan
  // the rule base; built with the cumulative pending lists from the rule table as it was then,
  // and kept while the rule table stays the same.
  std::shared_ptr<const RulesByCondition> rules_by_condition;
  // The rule table with its names numbered, as of its last change (see rule_names.h).
  std::shared_ptr<const RuleNames> rule_names;

  // Askable conditions of the rule base.
  FactTable<facts::Str> dopytywalny;
  FactTable<facts::StrList> lista_warunkow_dopytywalnych;  // sorted

  // Model base: the section read from "MO*.AUB".
  FactTable<facts::Str> arg_dopyt;  // askables file: a non-exclusive askable argument
  FactTable<facts::argument_known> argument_known;
  FactTable<facts::exclusive_models> exclusive_models;
  FactTable<facts::m_fact> m_fact;
  // The models, found by result or conclusion.
  ModelTable<facts::model_b> model_b;
  ModelTable<facts::model_e> model_e;
  ModelTable<facts::model_lin> model_lin;
  ModelTable<facts::model_poly> model_poly;
  FactTable<facts::Str> nazwa_pliku_war_arg;  // the askables file just written
  FactTable<facts::Str> nazwa_mo_pelna;       // full path; no clearing removes it
  // Model base: name and the lists derived from the models.
  FactTable<facts::Str> nazwa_mo;                            // file name without directory
  FactTable<facts::StrList> lista_argumentow_modeli;         // arguments of arithmetical models
  FactTable<facts::StrList> lista_wynikow_modeli;            // results of arithmetical models
  FactTable<facts::StrList> lista_warunkow_stosowania;       // go-ahead conditions of all models
  FactTable<facts::StrList> lista_wnioskow_modeli;           // conclusions of relational models
  FactTable<facts::StrList> lista_argumentow_dopytywalnych;  // sorted
  FactTable<facts::StrList> lista_warunkow_i_argumentow_dopytywalnych;  // sorted
  FactTable<facts::lista_argumentow_modelu_arytmetycznego> lista_argumentow_modelu_arytmetycznego;
  FactTable<facts::Str> duplikat_nazwy_mo;  // an inconsistent model base's name

  // Exact constraint base ("EC*.AUB") and uncertain constraint base ("UC*.AUB").
  FactTable<facts::constraint> constraint;
  FactTable<facts::Str> nazwa_og;
  FactTable<facts::Str> nazwa_og_pelna;  // never cleared
  FactTable<facts::constraint_u> constraint_u;
  FactTable<facts::Str> nazwa_op;
  FactTable<facts::Str> nazwa_op_pelna;  // never cleared

  // Advice ("AD*.AUB"), graphics ("GR*.AUB") and sound ("SO*.AUB") bases.
  FactTable<facts::advice> advice;
  FactTable<facts::graphics> graphics;
  FactTable<facts::ngraphics> ngraphics;
  FactTable<facts::sounds> sounds;
  FactTable<facts::nsounds> nsounds;
  FactTable<facts::Str> nazwa_ra;        // file name without directory
  FactTable<facts::Str> nazwa_ra_pelna;  // full path; never cleared
  FactTable<facts::Str> nazwa_gr;        // full path
  FactTable<facts::Str> nazwa_me;        // full path

  // The askables file being collected.
  FactTable<facts::Str> war_dopyt;             // with a model base
  FactTable<facts::Str> war_dopyt_bez_modeli;  // without a model base
  FactTable<facts::Int> numer_ograniczenia_dla_bazy_regul;
  FactTable<facts::Int> numer_ograniczenia_dla_bazy_modeli;

  // The summary file while it is written.
  FactTable<facts::Str> nazwa_podsumowania;

  // The state of a base load: "error" after a syntax error since the last rule-base load, and
  // "YES" while a base load is in progress.
  FactTable<facts::Str> blad;
  FactTable<facts::Str> jestem_tu;

  // The report text: one fact once the first report has been started.
  FactTable<facts::Str> tekst_raportu;
};

}  // namespace qorm::store
