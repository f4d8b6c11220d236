// The fact-file sections of the seven base kinds, bound to the store's tables.
#pragma once

#include "store/fact_file.h"
#include "store/tables.h"

namespace qorm::store {

// Each section holds references into `t`, which must outlive it. Loading a base file into its
// section adds the file's facts after those already in the tables.
Section rule_base_section(Tables& t);                  // "RU*.AUB"
Section model_base_section(Tables& t);                 // "MO*.AUB"
Section constraint_base_section(Tables& t);            // "EC*.AUB"
Section uncertain_constraint_base_section(Tables& t);  // "UC*.AUB"
Section advice_base_section(Tables& t);                // "AD*.AUB"
Section graphics_base_section(Tables& t);              // "GR*.AUB"
Section sound_base_section(Tables& t);                 // "SO*.AUB"

}  // namespace qorm::store
