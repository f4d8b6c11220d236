// Loading a generated rule base into a session as the load-time tests find it: the report
// cleared, the rules loaded and their askable conditions worked out and kept.
#pragma once

#include <stdexcept>
#include <string>

#include "store/askable_conditions.h"
#include "store/fact_file.h"
#include "store/lists.h"
#include "store/report.h"
#include "store/sections.h"
#include "ui/scripted/scripted_port.h"

namespace qorm::bench {

template <class Session>
void load_generated_rules(ui::ScriptedPort& port, Session& s, const std::string& rules) {
  port.pane_open();
  store::kasowanie_tekst_raportu(s);
  store::LoadError error;
  if (!store::load_section_text(store::rule_base_section(s.store), rules, error))
    throw std::runtime_error("generated rule base does not load");
  s.store.nazwa_re.add({"RUBENCH.AUB"});
  const facts::Strings askable = store::wyznacz_warunki_dopytywalne(s);
  store::pamietaj_liste_dopytywalnych(s, askable);
  store::pamietaj_warunki_dopytywalne(s, askable);
}

}  // namespace qorm::bench
