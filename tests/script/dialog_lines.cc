// The driver's dialog lines: inputs into `dane`, the controller, and what it left behind.
#include "dialog_lines.h"

#include <string>
#include <vector>

#include "backward/hypothesis_type_dialog.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/flattening_dialog.h"
#include "dialogs/pick_dialogs.h"
#include "dialogs/step_dialog.h"
#include "dialogs/value_dialogs.h"
#include "shell/help.h"
#include "ui/scripted/script.h"

namespace qorm::script {
namespace {

// Strips only spaces, not tabs, from both ends; text of spaces alone gives "", so "  a b " becomes
// "a b".
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// "a | b | c" as its trimmed parts; nothing for the empty text.
std::vector<std::string> parts(const std::string& text) {
  // Splits at every bar and trims each part, so " x | | y" gives "x", "", "y"; a leading space
  // from the caller's substring is trimmed away.
  std::vector<std::string> out;
  // Empty or all-space text yields no parts at all rather than one empty part.
  if (trim(text).empty()) return out;
  std::string::size_type start = 0;
  for (;;) {
    const auto bar = text.find('|', start);
    // On the last part `bar` is npos, so `bar - start` is huge and substr takes the rest of the
    // text.
    out.push_back(trim(text.substr(start, bar - start)));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

std::string quoted(const std::string& s) { return '"' + s + '"'; }

// One "dane| NAME VALUE" line per row, in the table's row order; an empty table writes nothing.
template <class Row, class Show>
void print(std::ostream& out, const char* name, const FactTable<Row>& table, Show show) {
  for (const Row& row : table.rows()) out << "dane| " << name << ' ' << show(row) << '\n';
}

std::string list(const std::vector<std::string>& items) {
  std::string s;
  // Items are joined with commas inside brackets, each in double quotes: {"a","b"} gives
  // ["a","b"], and no items gives [].
  for (const std::string& item : items) s += (s.empty() ? "" : ",") + quoted(item);
  return '[' + s + ']';
}

std::string list(const std::vector<int>& items) {
  std::string s;
  for (int item : items) s += (s.empty() ? "" : ",") + std::to_string(item);
  return '[' + s + ']';
}

// The heading or title, the first part; an empty one adds no `tytul` fact.
void heading(Session& s, const std::vector<std::string>& in) {
  // An absent or empty first part adds no `tytul` fact.
  if (!in.empty() && !in[0].empty()) s.dialogs.tytul.add({in[0]});
}

// The title, prompt and entries of a pick dialog.
void pick_inputs(Session& s, const std::vector<std::string>& in) {
  heading(s, in);
  // The prompt is the second part; entries from the third part on become a single list fact, so a
  // title and prompt alone add no list.
  if (in.size() > 1) s.dialogs.dane_str.add({in[1]});
  if (in.size() > 2) s.dialogs.dane_lista_str.add({{in.begin() + 2, in.end()}});
}

}  // namespace

const char* const kDialogUsage =
    "  dialog chaining HEADING | LINE | ...   the step dialog \"Chaining\"\n"
    "  dialog detail                          \"Level of detail\"\n"
    "  dialog mode                            \"Fact declaration mode\"\n"
    "  dialog hypothesis                      \"Type of hypothesis\"\n"
    "  dialog pick TITLE | PROMPT | ENTRY ... \"Pick a fact\"\n"
    "  dialog picks TITLE | PROMPT | ENTRY ...\"Pick facts\"\n"
    "  dialog cf CONDITION                    \"Declare CF value\"\n"
    "  dialog arg ARGUMENT                    \"Argument value\"\n"
    "  dialog flatten LINE | LINE ...         \"Pick a rule for flattening\"\n"
    "  dialog about                           the About dialog\n"
    "A dialog line (test only) fills `dane` as the dialog's callers do (an empty HEADING or\n"
    "TITLE adds no `tytul` fact), opens the dialog, writes every `dane` fact left, one a line as\n"
    "\"dane| TABLE VALUE\", and then removes the answer and the name asked for, as the dialog's\n"
    "caller does.\n";

bool open_dialog(Session& s, const std::string& rest, int line_number) {
  const auto space = rest.find(' ');
  const std::string name = rest.substr(0, space);
  // NAME runs up to the first space; with no space there are no inputs, and otherwise the
  // remainder, leading space included, is split by `parts`.
  const std::vector<std::string> in = parts(space == std::string::npos ? "" : rest.substr(space));
  if (name == "chaining") {
    heading(s, in);
    // Every part after the heading becomes its own `dane_str` fact, in script order.
    for (std::size_t i = 1; i < in.size(); ++i) s.dialogs.dane_str.add({in[i]});
    dialogs::dlg_start_wnioskowania_Create(s);
    return true;
  }
  if (name == "detail") {
    dialogs::dlg_poziom_szczegolowosci_Create(s);
    return true;
  }
  if (name == "mode") {
    dialogs::dlg_wnioskowanie_wybor_Create(s);
    return true;
  }
  if (name == "hypothesis") {
    backward::dlg_hipoteza_wybor_Create(s);
    return true;
  }
  if (name == "pick") {
    pick_inputs(s, in);
    // Only pick, picks and flatten pass their parts on; pick and picks return the controller's own
    // result, while the other dialogs always report true.
    return dialogs::dlg_wybierz_fakt_Create(s);
  }
  if (name == "picks") {
    pick_inputs(s, in);
    return dialogs::dlg_wybierz_liste_faktow_Create(s);
  }
  if (name == "cf") {
    if (!in.empty()) s.dialogs.dane_cf_nazwa.add({in[0]});
    dialogs::dlg_okresl_wartosc_cf_Create(s);
    return true;
  }
  if (name == "arg") {
    if (!in.empty()) s.dialogs.dane_arg_nazwa.add({in[0]});
    dialogs::dlg_okresl_wartosc_argumentu_Create(s);
    return true;
  }
  if (name == "flatten") {
    // The flattening lines go to the controller directly rather than through `dane`.
    dialogs::dlg_wybor_reguly_do_splaszczenia_Create(s, in);
    return true;
  }
  if (name == "about") {
    shell::dlg_about_dialog_Create(s);
    return true;
  }
  throw ui::ScriptMismatch("script line " + std::to_string(line_number) + ": no dialog named '" +
                           name + "'");
}

// Tables are written in this fixed order, so the transcript lines are stable between runs.
void print_dane(const Session& s, std::ostream& out) {
  const auto str = [](const facts::Str& f) { return quoted(f.value); };
  const auto& t = s.dialogs;
  print(out, "tytul", t.tytul, str);
  print(out, "dane_str", t.dane_str, str);
  print(out, "dane_lista_str", t.dane_lista_str,
        [](const facts::StrList& f) { return list(f.items); });
  print(out, "dane_int", t.dane_int, [](const facts::Int& f) { return std::to_string(f.value); });
  print(out, "dane_lista_int", t.dane_lista_int,
        [](const facts::IntList& f) { return list(f.items); });
  print(out, "dane_cf_nazwa", t.dane_cf_nazwa, str);
  print(out, "dane_cf_wartosc", t.dane_cf_wartosc, str);
  print(out, "dane_arg_nazwa", t.dane_arg_nazwa, str);
  print(out, "dane_arg_wartosc", t.dane_arg_wartosc, str);
  print(out, "tok", t.tok, str);
}

void take_answer(Session& s, const std::string& rest) {
  const std::string name = rest.substr(0, rest.find(' '));
  // Keyed by the same NAME as open_dialog; chaining, mode and about clear nothing here, and
  // `tytul`, `dane_str` and `dane_lista_str` are never cleared by this function.
  if (name == "detail" || name == "hypothesis" || name == "pick") s.dialogs.dane_int.clear();
  if (name == "picks") s.dialogs.dane_lista_int.clear();
  if (name == "cf") {
    s.dialogs.dane_cf_nazwa.clear();
    s.dialogs.dane_cf_wartosc.clear();
  }
  if (name == "arg") {
    s.dialogs.dane_arg_nazwa.clear();
    s.dialogs.dane_arg_wartosc.clear();
  }
  if (name == "flatten") s.dialogs.tok.clear();
}

}  // namespace qorm::script
