// Completion of an uncertain constraint once one member has a CF: the user declares the others.
#include "inference/uncertain_completion.h"

#include "inference/cf_dialog.h"
#include "inference/chaining_state.h"
#include "inference/explanation_output.h"
#include "inference/fact_listings.h"
#include "inference/rule_explanation.h"
#include "store/lists.h"
#include "store/report.h"

namespace qorm::inference {

namespace {
constexpr const char* kHeading =
    "CF for mutually exclusive conditions from uncertain constraint base";
}  // namespace

bool pamietaj_warunki_pozostale_p(Session& s, const facts::Strings& declared, const Reals& cfs,
                                  const facts::Strings& rest) {
  // The rest is checked first, so with no rest the declared members are not shown either. When
  // przedstaw_znane_niepewne returns false, as the test shows it does for an empty declared list,
  // nothing is asked, and every path returns true.
  if (rest.empty() || !przedstaw_znane_niepewne(s, declared, cfs)) return true;
  inference::add_heading(s, kHeading);
  inference::show_step_dialog(s);
  pamietaj_warunki_pozostale_p_dalej(s, rest);
  return true;
}

bool complete_uncertain_constraint(Session& s, const facts::Strings& members) {
  // The rest is the members minus the names that wyznacz_zadeklarowane_p returns, which the header
  // describes as the members with a resultant.
  const DeclaredMembers declared = wyznacz_zadeklarowane_p(s, members);
  return pamietaj_warunki_pozostale_p(s, declared.names, declared.cfs,
                                      store::roznica_zbiorow(members, declared.names));
}

void pamietaj_warunki_pozostale_p_dalej(Session& s, const facts::Strings& rest) {
  const char* intro = "The remaining mutually exclusive uncertain conditions are as follows:";
  // Emptied first so that the step dialog below shows only the intro, the listed members and the
  // advice, with nothing left over from earlier dialogs.
  s.dialogs.dane_str.clear();
  inference::write_line(s, {intro});
  inference::add_dialog_lines(s, {intro});
  pokazanie_listy_warunkow_wyklu(s, rest);
  inference::write_line(s, {"While declaring CF values for those conditions remember "});
  inference::write_line(s, {"that at least one of all exclusive conditions should have CF>0. "});
  // The dialog's wording differs from the pane's by a trailing space and a doubled space, and the
  // tests compare both texts character by character.
  inference::add_dialog_lines(
      s, {"While declaring CF values for those conditions remember",
          "that at least one of all exclusive conditions  should have CF>0. "});
  inference::add_heading(s, kHeading);
  inference::show_step_dialog(s);
  for (const std::string& x : rest) {
    deklaruj_niepewny(s, x);
    // Writes the empty pane line that follows each declared CF in the transcript.
    store::piszcr(s);
  }
}

}  // namespace qorm::inference
