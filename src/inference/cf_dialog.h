// The CF dialog exchange with "Declare CF value" and the tests of the answers typed there.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "inference/session.h"
#include "store/bases.h"

namespace qorm::inference {

// A CF the user typed: the text exactly as typed, and its value in the number form.
struct TypedCf {
  std::string text;
  double value = 0;
};

// Asks for the CF of x until `accept` takes the answer, so that no typing slip loses a question.
// Each exchange names x in `dane_cf_nazwa`, opens "Declare CF value", takes the first
// `dane_cf_wartosc` and removes both kinds of entry, whatever the answer. `introduce` writes what
// comes before each exchange; an answer that is no number, or none (the dialog closed without
// "&OK"), is refused with a note saying what to type; `accept` runs the answer tests, which write
// their own error lines. Only "End" answered Yes leaves it (throws ui::EndProgram).
TypedCf ask_cf_until_accepted(Session& s, const std::string& x,
                              const std::function<void()>& introduce,
                              const std::function<bool(const TypedCf&)>& accept);

// The answer tests: -1 <= v <= 1 (a value that is no number at all is refused too), v = 1 or
// v = -1 with the error line and note of each, and v = 1 or v = -1 with three lines and no note.
bool testuj_cf_warunku(Session& s, const std::string& x, double v);
bool testuj_cf_warunku_1(Session& s, const std::string& x, double v);
bool kontrola_cf(Session& s, const std::string& x, double v);

// Asks one remaining member of an uncertain constraint for its CF until the answer lies in
// [-1, 1], and records it alone, without its negation and without completing its constraint.
void deklaruj_niepewny(Session& s, const std::string& x);

// The members without a resultant, each once, in the reverse order of their first occurrences.
facts::Strings usun_warunki_o_znanym_cf(Session& s, const facts::Strings& members);

}  // namespace qorm::inference
