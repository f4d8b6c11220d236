// The exact and the uncertain constraint base as the joint diagnosis sees them: their tables,
// their findings and the names of their faults. Every search, verdict and report is written once
// and given one of the two.
#pragma once

#include "constraints/session.h"
#include "ui/ids.h"
#include "verification/test_stops.h"

namespace qorm::constraints {

struct Twin {
  FactTable<facts::constraint> store::Tables::*constraints = nullptr;
  FactTable<facts::Str> store::Tables::*name = nullptr;  // the loaded base's file name

  // Joint inconsistencies: the findings and the flattenings behind them.
  FactTable<facts::sprzecznosc_2> Tables::*findings = nullptr;
  FactTable<facts::inconsistent_flattening> Tables::*flattened = nullptr;
  bool Tables::*cut = nullptr;  // the findings are the first of more than the list holds
  const char* inconsistency_type = "";
  int inconsistency_report = 0;  // the menu item of the report
  verification::StoppableTest inconsistency_test{};

  // Joint redundancies: the groups, their members and the examined conclusions.
  FactTable<facts::redundant_group> Tables::*groups = nullptr;
  FactTable<facts::redundant_group_member> Tables::*members = nullptr;
  FactTable<facts::examined_conclusion> Tables::*examined = nullptr;
  // Whether the redundancy search leaves out the rules of conclusions declared disjunctive (the
  // uncertain base does: of such rules the strongest decides, so they do not add up).
  bool skips_disjunctive = false;
  const char* redundancy_type = "";
  int redundancy_report = 0;
  verification::StoppableTest redundancy_test{};
};

inline constexpr Twin kExact{
    .constraints = &store::Tables::constraint,
    .name = &store::Tables::nazwa_og,
    .findings = &Tables::sprzecznosc_2,
    .flattened = &Tables::regula_splaszczona_s2p,
    .cut = &Tables::sprzecznosc_2_cut,
    .inconsistency_type = "IAU/E2",
    .inconsistency_report = ui::menu::kDiagnosingJointConstraintInconsistencies,
    .inconsistency_test = {"The test for joint inconsistencies", "constraint base",
                           "'Exact Constraint Base /Constraint Base loading'",
                           "'Exact Constraint Base /Diagnosing joint Rule- and Constraint Base "
                           "inconsistencies'"},
    .groups = &Tables::reguly_nadmiarowe_n2p,
    .members = &Tables::regula_splaszczona_n2p,
    .examined = &Tables::zbadany_wniosek_p,
    .skips_disjunctive = false,
    .redundancy_type = "RAU/E2",
    .redundancy_report = ui::menu::kDiagnosingJointConstraintRedundancies,
    .redundancy_test = {"The test for joint redundancies", "constraint base",
                        "'Exact Constraint Base /Constraint Base loading' or 'Exact Constraint "
                        "Base /Diagnosing joint Rule- and Constraint Base redundancies'",
                        "'Exact Constraint Base /Diagnosing joint Rule- and Constraint Base "
                        "redundancies'"},
};

inline constexpr Twin kUncertain{
    .constraints = &store::Tables::constraint_u,
    .name = &store::Tables::nazwa_op,
    .findings = &Tables::sprzecznosc_2p,
    .flattened = &Tables::regula_splaszczona_s2pp,
    .cut = &Tables::sprzecznosc_2p_cut,
    .inconsistency_type = "IAU/U2",
    .inconsistency_report = ui::menu::kDiagnosingJointUncertainConstraintInconsistencies,
    .inconsistency_test = {"The test for joint inconsistencies", "uncertain constraint base",
                           "'Uncertain Constraint Base /Uncertain Constraint Base loading'",
                           "'Uncertain Constraint Base /Diagnosing joint Rule- and Constraint "
                           "Base inconsistencies'"},
    .groups = &Tables::reguly_nadmiarowe_n2pp,
    .members = &Tables::regula_splaszczona_n2pp,
    .examined = &Tables::zbadany_wniosek_pp,
    .skips_disjunctive = true,
    .redundancy_type = "RAU/U2",
    .redundancy_report = ui::menu::kDiagnosingJointUncertainConstraintRedundancies,
    .redundancy_test = {"The test for joint redundancies", "uncertain constraint base",
                        "'Uncertain Constraint Base /Uncertain Constraint Base loading' or "
                        "'Uncertain Constraint Base /Diagnosing joint Rule- and Constraint Base "
                        "redundancies'",
                        "'Uncertain Constraint Base /Diagnosing joint Rule- and Constraint Base "
                        "redundancies'"},
};

// The loaded rule base's and the twin's constraint base's file names; false when either base is
// not loaded.
bool base_names(Session& s, const Twin& twin, std::string& rule_base, std::string& constraint_base);

// Whether the rule base was found externally inconsistent when it was loaded.
bool externally_inconsistent(Session& s);

}  // namespace qorm::constraints
