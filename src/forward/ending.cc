// The end of a forward consultation: the summary, the offer of advice and the report.
#include "forward/ending.h"

#include <cctype>
#include <string>

#include "dialogs/advice_viewers.h"
#include "dialogs/choice_dialogs.h"
#include "inference/explanation_output.h"
#include "inference/fact_listings.h"
#include "inference/listings.h"
#include "inference/summary_file.h"
#include "store/report.h"

namespace qorm::forward {
namespace {

std::string capitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Case 16: the summary; true when the user, offered advice, declines it. Without a recorded
// knowledge-base name nothing is shown; without an advice base, no advice is offered.
bool summary_without_advice(Session& s) {
  s.dialogs.dane_str.clear();
  s.dialogs.tytul.clear();
  const facts::Str* name = s.store.wyroznik.first();
  if (name == nullptr) return false;
  const std::string kb = name->value;
  s.port.note("Summary", "Let's have a look at the forward chaining summary!");
  inference::write_lines(s, {{}, {"No possibilities of further chaining!"}, {}});
  dialogs::opcja_z_menu_szczegolowosci(s, 2);
  inference::przedstawienie_faktow(s);
  store::piszcr(s);
  inference::przedstawienie_zmiennych(s);
  store::piszcr(s);
  inference::write_lines(s, {{"This is all that may be inferred from the Knowledge Base ", kb, ","},
                             {"from declared facts and declared argument values."},
                             {}});
  s.port.note(
      "End of forward chaining",
      "This is all that may be inferred \nfrom the Knowledge Base\n   " + capitals(kb) +
          ",\nfrom declared facts and declared argument values.\n\nEnd of forward chaining.");
  inference::write_lines(s, {{"End of forward chaining"}, {}});
  inference::podsumowanie(s);
  if (s.store.nazwa_ra.empty()) return false;
  return s.port.ask("You may be advised", "Do youwish to be advised?", {"Yes", "No"}) == 2;
}

}  // namespace

bool end_of_forward_chaining(Session& s) {
  if (!summary_without_advice(s)) udziel_rady(s);
  return store::raport(s);
}

void udziel_rady(Session& s) {
  if (!s.store.nazwa_ra.empty()) dialogs::dlg_obejrzenie_pliku_tekstowego_rady_Create(s);
}

}  // namespace qorm::forward
