// The seven base sections: their tables in section order, remark and set-aside tables included.
#include "store/sections.h"

#include "store/section_binding.h"

namespace qorm::store {

// A table's place in this list is its index in the section. The four bound tables take their facts
// into t. Remark and set-aside lines are only checked against their row shape and then dropped,
// and they hand out nothing when the section is saved.
Section rule_base_section(Tables& t) {
  return make_section({
      bind("fact", t.fact),
      bind("lista_wszystkich_dopytywalnych_dla_wyswietlania",
           t.lista_wszystkich_dopytywalnych_dla_wyswietlania),
      bind("rule", t.rule),
      bind("disjunctive_rule", t.disjunctive_rule),
      accept_only<facts::Str>("rem_rule"),
      accept_only<facts::fact>("_fact"),
      accept_only<facts::rule>("_rule"),
      accept_only<facts::disjunctive_rule>("_disjunctive_rule"),
  });
}

// Remark tables have their own shapes: rem_exclusive_models takes a string list and the other
// remarks take one string, so a remark of the wrong shape fails the load.
Section model_base_section(Tables& t) {
  return make_section({
      bind("arg_dopyt", t.arg_dopyt),
      bind("argument_known", t.argument_known),
      bind("exclusive_models", t.exclusive_models),
      bind("m_fact", t.m_fact),
      bind("model_b", t.model_b),
      bind("model_e", t.model_e),
      bind("model_lin", t.model_lin),
      bind("model_poly", t.model_poly),
      bind("nazwa_pliku_war_arg", t.nazwa_pliku_war_arg),
      bind("nazwa_mo_pelna", t.nazwa_mo_pelna),
      accept_only<facts::Str>("rem_model_b"),
      accept_only<facts::Str>("rem_model_e"),
      accept_only<facts::Str>("rem_model_lin"),
      accept_only<facts::Str>("rem_model_poly"),
      accept_only<facts::StrList>("rem_exclusive_models"),
      accept_only<facts::argument_known>("_argument_known"),
      accept_only<facts::exclusive_models>("_exclusive_models"),
      accept_only<facts::model_b>("_model_b"),
      accept_only<facts::model_lin>("_model_lin"),
      accept_only<facts::model_e>("_model_e"),
      accept_only<facts::model_poly>("_model_poly"),
      accept_only<facts::m_fact>("_m_fact"),
  });
}

Section constraint_base_section(Tables& t) {
  return make_section({
      bind("constraint", t.constraint),
      bind("nazwa_og", t.nazwa_og),
      bind("nazwa_og_pelna", t.nazwa_og_pelna),
      accept_only<facts::Str>("rem_constraint"),
      accept_only<facts::constraint>("_constraint"),
  });
}

// rem_constraint_u is read with the constraint_u row shape, a number and a list, unlike
// rem_constraint, which takes one string.
Section uncertain_constraint_base_section(Tables& t) {
  return make_section({
      bind("constraint_u", t.constraint_u),
      bind("nazwa_op", t.nazwa_op),
      bind("nazwa_op_pelna", t.nazwa_op_pelna),
      accept_only<facts::constraint_u>("rem_constraint_u"),
      accept_only<facts::constraint_u>("_constraint_u"),
  });
}

// The advice, graphics and sound sections bind their tables only, with no remark or set-aside
// tables.
Section advice_base_section(Tables& t) { return make_section({bind("advice", t.advice)}); }

// graphics and ngraphics rows share one shape, a number and a file name.
Section graphics_base_section(Tables& t) {
  return make_section({bind("graphics", t.graphics), bind("ngraphics", t.ngraphics)});
}

// As with graphics, the n table is a second bound table of the same shape.
Section sound_base_section(Tables& t) {
  return make_section({bind("sounds", t.sounds), bind("nsounds", t.nsounds)});
}

}  // namespace qorm::store
