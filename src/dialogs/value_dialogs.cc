// The dialogs "Declare CF value" and "Argument value": the name shown, the text typed.
#include "dialogs/value_dialogs.h"

#include <optional>
#include <string>

#include "dialogs/end_question.h"
#include "store/real_reading.h"
#include "ui/errors.h"
#include "ui/ids.h"

namespace qorm::dialogs {
namespace {

// Without a fact the name is empty, and the dialog still opens with an empty name.
std::string first_or_empty(const FactTable<facts::Str>& table) {
  const facts::Str* fact = table.first();
  return fact == nullptr ? std::string() : fact->value;
}

// The typed text after "&OK"; nullopt when the dialog was closed in any other way.
std::optional<std::string> typed(Session& s, const ui::EntryDialog& dialog,
                                 const std::string& end_question) {
  // End answered Yes throws before any caller touches a table. End answered No, and Cancel, yield
  // nullopt, so callers keep their earlier values.
  const ui::Answer<std::string> answer = s.port.entry_dialog(dialog);
  if (answer.closed == ui::Closed::End && attention_yes(s, end_question)) throw ui::EndProgram();
  if (answer.closed != ui::Closed::Ok) return std::nullopt;
  return answer.value;
}

}  // namespace

void dlg_okresl_wartosc_cf_Create(Session& s) {
  const std::optional<std::string> value =
      typed(s,
            {ui::dialog::kDeclareCfValue, "Declare CF value", "Condition",
             first_or_empty(s.dialogs.dane_cf_nazwa), "CF value", "", true},
            "Do you really wich to end the program ?");
  // Any close other than "&OK" returns here, before the earlier CF value is cleared.
  if (!value) return;
  // Every earlier value goes, so after "&OK" exactly one `dane_cf_wartosc` fact holds the text as
  // typed, even an empty one. `dane_cf_nazwa` is left alone.
  s.dialogs.dane_cf_wartosc.clear();
  s.dialogs.dane_cf_wartosc.add({*value});
}

void dlg_okresl_wartosc_argumentu_Create(Session& s) {
  const std::optional<std::string> value = typed(
      s,
      {ui::dialog::kArgumentValue, "Argument value",
       "Determine value of argument:", first_or_empty(s.dialogs.dane_arg_nazwa), "=", "", true},
      "Do you really wich to close the program?");
  if (!value) return;
  s.dialogs.dane_arg_wartosc.clear();
  s.dialogs.dane_arg_wartosc.add({*value});
  // Every name is removed, stale ones from cancelled questions too, but only after "&OK". A
  // cancelled question leaves the names and the earlier value.
  s.dialogs.dane_arg_nazwa.clear();
}

void note_no_number(Session& s, const std::string& name, const std::optional<std::string>& typed) {
  // No answer at all, an empty text, text that store::read_real reads (reported as not finite) and
  // any other text (reported as no number) each get their own first sentence.
  const std::string what = !typed                     ? "No answer was given for\n   " + name
                           : typed->empty()           ? "Nothing was typed for\n   " + name
                           : store::read_real(*typed) ? "\"" + *typed + "\" is not a finite number."
                                                      : "\"" + *typed + "\" is not a number.";
  s.port.note("Answer refused",
              what +
                  "\nType a number with a point before its decimals, such as 0.5 or -12.25,\n"
                  "or press End to end the program.");
}

}  // namespace qorm::dialogs
