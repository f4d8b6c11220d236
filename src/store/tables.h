// StoreTables: the fact tables of the knowledge-base store, held by the session.
#pragma once

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::store {

struct Tables {
  // Rule base.
  FactTable<facts::rule> rule;
  FactTable<facts::fact> fact;
  FactTable<facts::disjunctive_rule> disjunctive_rule;
  FactTable<facts::Str> nazwa_re;
  FactTable<facts::Str> nazwa_re_pelna;

  // Model base.
  FactTable<facts::model_b> model_b;
  FactTable<facts::model_e> model_e;
  FactTable<facts::model_lin> model_lin;
  FactTable<facts::model_poly> model_poly;
  FactTable<facts::m_fact> m_fact;
  FactTable<facts::argument_known> argument_known;
  FactTable<facts::exclusive_models> exclusive_models;
  FactTable<facts::Str> nazwa_mo;
  FactTable<facts::Str> nazwa_mo_pelna;

  // Constraint bases.
  FactTable<facts::constraint> constraint;
  FactTable<facts::constraint_u> constraint_u;
  FactTable<facts::Str> nazwa_og;
  FactTable<facts::Str> nazwa_og_pelna;
  FactTable<facts::Str> nazwa_op;
  FactTable<facts::Str> nazwa_op_pelna;

  // Advice, graphics and sound bases.
  FactTable<facts::advice> advice;
  FactTable<facts::graphics> graphics;
  FactTable<facts::ngraphics> ngraphics;
  FactTable<facts::sounds> sounds;
  FactTable<facts::nsounds> nsounds;
  FactTable<facts::Str> nazwa_ra;
  FactTable<facts::Str> nazwa_ra_pelna;
  FactTable<facts::Str> nazwa_gr;
  FactTable<facts::Str> nazwa_me;

  // Askable conditions of the rule base.
  FactTable<facts::Str> dopytywalny;
  FactTable<facts::StrList> lista_warunkow_dopytywalnych;

  // The report text: one fact once the first report has been started.
  FactTable<facts::Str> tekst_raportu;
};

}  // namespace qorm::store
