// The shared text operations of the diagnostic reports.
#include "verification/diagnosis_text.h"

#include "store/lists.h"
#include "store/report.h"

namespace qorm::verification {

// add_front puts the new empty text before any older ones, so the first fact, which
// odczytaj_string appends to and tekst reads, is this one.
void start_tekst(Session& s) { s.verification.tekst.add_front({""}); }

bool odczytaj_string(Session& s, const std::string& piece) {
  // The single piece is wrapped in an array of views because store::append_to_text takes several
  // pieces at once.
  const std::string_view pieces[] = {piece};
  return store::append_to_text(s.verification.tekst, pieces);
}

bool tworz_string(Session& s, const facts::Strings& pieces) {
  // Stops at the first failing piece, leaving the earlier ones appended; an empty list succeeds.
  for (const std::string& piece : pieces)
    if (!odczytaj_string(s, piece)) return false;
  return true;
}

std::string tekst(const Session& s) {
  const facts::Str* first = s.verification.tekst.first();
  return first == nullptr ? "" : first->value;
}

facts::Strings zmien_na_stringa1(const facts::Ints& numbers) {
  facts::Strings texts;
  for (int n : numbers) texts.push_back(std::to_string(n) + "==>");
  return texts;
}

facts::Strings lista_str_int(const facts::Ints& numbers) {
  facts::Strings texts;
  for (int n : numbers) texts.push_back(std::to_string(n));
  return texts;
}

bool pisz_podstawienie(Session& s, const facts::Ints& chain) {
  if (chain.empty()) return false;
  // For the chain {3, 2, 1} this writes "3 ==> 2 ==> 1": the separator goes before every number
  // but the first. Any failed write stops at once.
  for (std::size_t i = 0; i < chain.size(); ++i)
    if ((i > 0 && !store::pisz(s, " ==> ")) || !store::piszint(s, chain[i])) return false;
  return store::piszcr(s);
}

}  // namespace qorm::verification
