// The CF dialog exchange with "Declare CF value" and the tests of the answers typed there.
#include "inference/cf_dialog.h"

#include <algorithm>
#include <unordered_set>

#include "dialogs/value_dialogs.h"
#include "inference/chaining_state.h"
#include "inference/explanation_output.h"
#include "store/real_reading.h"
#include "store/report.h"

namespace qorm::inference {
namespace {

using inference::write_line;

// Called after every exchange and on each refusal, so no name or value entry outlives the question
// that set it.
void remove_dialog_entries(Session& s) {
  s.dialogs.dane_cf_nazwa.clear();
  s.dialogs.dane_cf_wartosc.clear();
}

// Writes `error` as a line after five blanks and shows it as a note under the default title.
bool refuse(Session& s, const std::string& error) {
  write_line(s, {"     ", error});
  s.port.note("Note", error);
  remove_dialog_entries(s);
  return false;
}

// The text confirmed with "&OK" in the dialog naming x; nothing when it closed in another way.
std::optional<std::string> typed_answer(Session& s, const std::string& x) {
  // Clearing first leaves x as the only name, even when an earlier entry was left behind.
  s.dialogs.dane_cf_nazwa.clear();
  s.dialogs.dane_cf_nazwa.add({x});
  dialogs::dlg_okresl_wartosc_cf_Create(s);
  std::optional<std::string> typed;
  // Only the first value entry counts. None is present when the dialog closed without
  // confirmation.
  if (const facts::Str* answer = s.dialogs.dane_cf_wartosc.first()) typed = answer->value;
  remove_dialog_entries(s);
  return typed;
}

std::optional<TypedCf> as_number(const std::optional<std::string>& typed) {
  if (!typed) return std::nullopt;
  // read_real decides what counts as a number. A comma decimal is refused here, while a text read
  // as NaN passes and is refused later by a range test such as testuj_cf_warunku.
  const std::optional<double> value = store::read_real(*typed);
  if (!value) return std::nullopt;
  return TypedCf{*typed, *value};
}

}  // namespace

TypedCf ask_cf_until_accepted(Session& s, const std::string& x,
                              const std::function<void()>& introduce,
                              const std::function<bool(const TypedCf&)>& accept) {
  // The loop ends only by returning an accepted answer or by an exception. introduce runs before
  // every exchange, so two refusals mean three calls.
  for (;;) {
    introduce();
    const std::optional<std::string> typed = typed_answer(s, x);
    const std::optional<TypedCf> answer = as_number(typed);
    // A number that accept refuses loops again with no note from here, since the answer tests
    // write their own error lines.
    if (!answer)
      dialogs::note_no_number(s, x, typed);
    else if (accept(*answer))
      return *answer;
  }
}

bool testuj_cf_warunku(Session& s, const std::string&, double v) {
  // NaN fails both comparisons and infinity fails the upper bound, so both are refused.
  if (v >= -1.0 && v <= 1.0) return true;
  return refuse(s, "Error! Must be -1 <= CF <= 1 !");
}

bool testuj_cf_warunku_1(Session& s, const std::string&, double v) {
  // Exact comparison, so 0.999 is refused.
  if (v == 1.0 || v == -1.0) return true;
  return refuse(s, "Error! Must be CF = -1  or CF = 1 !");
}

bool kontrola_cf(Session& s, const std::string&, double v) {
  if (v == 1.0 || v == -1.0) return true;
  // Three lines are written with no note, and unlike refuse the dialog entries are left as they
  // are.
  write_line(s, {"\x8Fle! Warunki z listy warunk\xF3w wzajemnie si\xEA wykluczaj\xB9"
                 "cych"});
  write_line(s, {"z ograniczenia w bazie ogranicze\xF1 dok\xB3"
                 "adnych mog\xB9 mie\xE6 wy\xB3\xB9"
                 "cznie"});
  write_line(s, {"warto\x9C"
                 "ci CF r\xF3wne 1 lub -1."});
  return false;
}

void deklaruj_niepewny(Session& s, const std::string& x) {
  const TypedCf answer = ask_cf_until_accepted(
      s, x, [] {}, [&](const TypedCf& a) { return testuj_cf_warunku(s, x, a.value); });
  write_line(s, {"CF(", x, ") = ", answer.value});
  append(s, x, answer.value);
}

facts::Strings usun_warunki_o_znanym_cf(Session& s, const facts::Strings& members) {
  facts::Strings remaining;
  std::unordered_set<std::string> seen;
  // insert reports true only for a first occurrence, so a repeated member is tested once.
  // resultant, which notes the name for any recorder, is called only then.
  for (const std::string& m : members)
    if (seen.insert(m).second && !resultant(s, m)) remaining.push_back(m);
  // Example: {a, b, c, d} with b known keeps a, c, d and returns d, c, a.
  std::reverse(remaining.begin(), remaining.end());
  return remaining;
}

}  // namespace qorm::inference
