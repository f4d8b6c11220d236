// The askables file: non-exclusive askable conditions, exact constraints, askable arguments.
#include "store/askables_file.h"

#include "platform/files.h"
#include "store/constraint_membership.h"

namespace qorm::store {

// Each of these empties one table that zachowaj refills. They run before collecting so that a
// second save does not add to the results of the first.
void kasowanie_war_dopyt(Session& s) { s.store.war_dopyt.clear(); }
void kasowanie_war_dopyt_bez_modeli(Session& s) { s.store.war_dopyt_bez_modeli.clear(); }
void kasowanie_arg_dopyt(Session& s) { s.store.arg_dopyt.clear(); }
void kasowanie_numer_ograniczenia_dla_bazy_regul(Session& s) {
  s.store.numer_ograniczenia_dla_bazy_regul.clear();
}
void kasowanie_numer_ograniczenia_dla_bazy_modeli(Session& s) {
  s.store.numer_ograniczenia_dla_bazy_modeli.clear();
}

namespace {

// True when the name is in no exact constraint; else notes the first constraint holding it.
bool in_no_constraint(Session& s, const std::string& name, FactTable<facts::Int>& numbers) {
  // Only the first constraint that holds the name is noted, so a name in two constraints records
  // one number.
  const facts::constraint* holder = exact_constraint_holding(s, name);
  if (holder == nullptr) return true;
  numbers.add(facts::Int{holder->no});
  return false;
}

// Every name of every list of `lists`, in order, that passes `keep`, at the end of `into`.
template <class Keep>
void collect(FactTable<facts::StrList>& lists, FactTable<facts::Str>& into, Keep keep) {
  // Lists are taken in table order and names in list order. A name in several lists is added once
  // for each list.
  lists.walk([&](const facts::StrList& list) {
    for (const std::string& name : list.items)
      if (keep(name)) into.add(facts::Str{name});
  });
}

struct Loaded {
  bool rules, models, constraints;
};

// A base counts as loaded when its name table is not empty.
Loaded loaded_bases(Session& s) {
  return Loaded{!s.store.nazwa_re.empty(), !s.store.nazwa_mo.empty(), !s.store.nazwa_og.empty()};
}

// The loaded bases choose the sources. With models, conditions come from the display list into
// war_dopyt; without models, from the askable-conditions list into war_dopyt_bez_modeli. The
// constraint test runs only when constraints are loaded, and it notes the numbers of the
// constraints that hold excluded names. Arguments are collected only with rules and models both
// loaded, and nothing is collected without rules.
void collect_askables(Session& s, const Loaded& is) {
  Tables& t = s.store;
  auto condition_free = [&](const std::string& c) {
    return testuj_ograniczenie_dla_bazy_regul(s, c);
  };
  auto argument_free = [&](const std::string& a) {
    return testuj_ograniczenie_dla_bazy_modeli(s, a);
  };
  auto any = [](const std::string&) { return true; };
  if (is.rules && is.models && is.constraints) {
    collect(t.lista_wszystkich_dopytywalnych_dla_wyswietlania, t.war_dopyt, condition_free);
  } else if (is.rules && is.models) {
    collect(t.lista_wszystkich_dopytywalnych_dla_wyswietlania, t.war_dopyt, any);
  } else if (is.rules && is.constraints) {
    collect(t.lista_warunkow_dopytywalnych, t.war_dopyt_bez_modeli, condition_free);
  } else if (is.rules) {
    collect(t.lista_warunkow_dopytywalnych, t.war_dopyt_bez_modeli, any);
  }
  if (is.rules && is.models && is.constraints) {
    collect(t.lista_argumentow_dopytywalnych, t.arg_dopyt, argument_free);
  } else if (is.rules && is.models) {
    collect(t.lista_argumentow_dopytywalnych, t.arg_dopyt, any);
  }
}

// Yields an empty string when the table is empty.
std::string first_of(const FactTable<facts::Str>& table) {
  const facts::Str* f = table.first();
  return f == nullptr ? std::string() : f->value;
}

// Writes one line per name, each after three blanks.
void add_names(FactTable<facts::Str>& names, std::string& text) {
  names.walk([&](const facts::Str& n) { text += "   " + n.value + "\n"; });
}

// A line of each exact constraint whose number is noted, in table order, each after a line end;
// the notes of a constraint are removed as it is written, so it is written once.
void add_constraint_lines(Session& s, FactTable<facts::Int>& noted, std::string& text) {
  // remove_all returns how many notes it removed, and 0 means this constraint held no excluded
  // name. For notes {3, 3, 5} and constraints 3, 4, 5: constraint 3 is written and both its notes
  // go, 4 is skipped, and 5 is written. Each member is followed by "#".
  s.store.constraint.walk([&](const facts::constraint& c) {
    if (noted.remove_all([&](const facts::Int& n) { return n.value == c.no; }) == 0) return;
    text += "\n";
    for (const std::string& member : c.conditions) text += "   " + member + "#";
  });
}

// The sections follow the loaded bases, and the constraint sections appear only when all three are
// loaded. Their headers end without a line end, because each constraint line starts with one. The
// notes are consumed as they are written, so a second call without collecting again would leave
// the constraints out.
std::string askables_text(Session& s, const Loaded& is) {
  Tables& t = s.store;
  const std::string rules = first_of(t.nazwa_re);
  const std::string models = first_of(t.nazwa_mo);
  std::string text;
  if (is.rules && is.models) {
    text += "Non-exclusive Askable Conditions for Rule Base " + rules + "\n";
    text += "and Model Base " + models + "\n";
    add_names(t.war_dopyt, text);
  }
  if (is.rules && !is.models) {
    text += "Non-exclusive Askable Conditions for Rule Base " + rules + "\n";
    add_names(t.war_dopyt_bez_modeli, text);
  }
  if (is.rules && is.constraints && is.models) {
    text += "Non-exclusive Askable Conditions for Rule Base  " + rules;
    add_constraint_lines(s, t.numer_ograniczenia_dla_bazy_regul, text);
  }
  text += "\n";
  if (is.rules && is.constraints && is.models) {
    text += "Non-exclusive Askable Conditions for Model Base " + models;
    add_constraint_lines(s, t.numer_ograniczenia_dla_bazy_modeli, text);
  }
  if (is.constraints) text += "\n";
  if (is.models) {
    text += "Askable Arguments for Model Base " + models + "\n";
    add_names(t.arg_dopyt, text);
  }
  return text;
}

}  // namespace

// The same test as for model arguments below, but the numbers are noted in the rule-base table.
bool testuj_ograniczenie_dla_bazy_regul(Session& s, const std::string& condition) {
  return in_no_constraint(s, condition, s.store.numer_ograniczenia_dla_bazy_regul);
}

bool testuj_ograniczenie_dla_bazy_modeli(Session& s, const std::string& argument) {
  return in_no_constraint(s, argument, s.store.numer_ograniczenia_dla_bazy_modeli);
}

// Returns New when no such file exists. Otherwise it asks, and an answer of 1 gives Overwrite. Any
// other answer writes "No" to the message window and gives Refused.
FileChoice kontroluj_dopyty(Session& s, const std::string& file) {
  if (!platform::file_exists(file)) return FileChoice::New;
  const int answer =
      s.port.ask("Overwrite existing Askable Conditions and Arguments File",
                 "An Askable Conditions and Arguments File named:  " + file +
                     "already exists! . Do you wish to overwrite it with new contents?",
                 {"&YES", "&NO"});
  if (answer == 1) return FileChoice::Overwrite;
  s.port.pane_write("       No\n");
  return FileChoice::Refused;
}

void zachowaj_1(Session& s) {
  std::string file;
  FileChoice choice = FileChoice::Refused;
  // Shows the save dialog again until the user names a new file or agrees to overwrite. An empty
  // name ends the save with nothing written or recorded.
  while (choice == FileChoice::Refused) {
    file =
        s.port.file_save(ui::FileDialog{"*.txt",
                                        {"Askable Conditions and Arguments file(*.txt)", "*.txt"},
                                        "Load Askable Conditions and Arguments file"});
    if (file.empty()) return;
    choice = kontroluj_dopyty(s, file);
  }

  // The text is given CRLF line ends before it is written.
  const std::optional<platform::FileError> error =
      platform::write_file(file, platform::with_crlf(askables_text(s, loaded_bases(s))));
  if (error) {
    s.port.note("Attention error!", "The Askable Conditions and Arguments File " + file +
                                        " could not be written:\n" + error->text + ".\n" +
                                        platform::save_advice(*error) +
                                        "\nThen create the file again.");
    return;
  }
  // Said only once it is true: a file that could not be written is as it was.
  if (choice == FileChoice::Overwrite)
    s.port.note(
        "", "Existing Askable Conditions and Arguments File " + file + " has been overwritten.");
  // The file's name is recorded only after the write has succeeded.
  s.store.nazwa_pliku_war_arg.add(facts::Str{file});
}

// All five tables are cleared before collecting. This matters for the constraint notes too: notes
// left from an earlier save would add constraint lines to this one.
void zachowaj(Session& s) {
  kasowanie_war_dopyt(s);
  kasowanie_war_dopyt_bez_modeli(s);
  kasowanie_arg_dopyt(s);
  kasowanie_numer_ograniczenia_dla_bazy_regul(s);
  kasowanie_numer_ograniczenia_dla_bazy_modeli(s);
  collect_askables(s, loaded_bases(s));
  zachowaj_1(s);
}

}  // namespace qorm::store
