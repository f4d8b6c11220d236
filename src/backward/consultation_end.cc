// The end of a backward consultation.
#include "backward/consultation_end.h"

#include "backward/backward_advice.h"
#include "dialogs/choice_dialogs.h"
#include "dialogs/step_dialog.h"
#include "inference/attachments.h"
#include "inference/fact_listings.h"
#include "inference/listings.h"
#include "inference/summary_file.h"
#include "store/report.h"

namespace qorm::backward {
namespace {

void report_line(Session& s, const std::string& text) {
  store::pisz(s, text);
  store::piszcr(s);
}

// The result in the report and in the step dialog "Result of backward chaining".
void show_result(Session& s, const BackwardResult& r) {
  const std::string first = r.narrow ? "For the verified narrow-sense hypothesis: "
                                     : "For the verified wide-sense hypothesis: ";
  const std::string follows = "follows from the knowledge base ";
  const std::string conditions = "from declared CF values for askable conditions ";
  const std::string arguments = "and from declared values of arguments:";
  // Adding zero writes a negative zero as 0.
  const std::string cf = store::real_text(*r.cf + 0.0);

  report_line(s, first);
  report_line(s, "  " + r.hypothesis);
  report_line(s, follows + r.knowledge_base);
  report_line(s, conditions);
  report_line(s, arguments);
  report_line(s, "    " + r.hypothesis + "(" + cf + ")");
  store::piszcr(s);

  s.dialogs.dane_str.clear();
  s.dialogs.tytul.clear();
  s.dialogs.tytul.add({"Result of backward chaining"});
  for (const std::string& line : {first, "    " + r.hypothesis, follows, "    " + r.knowledge_base,
                                  conditions, arguments, "   " + r.hypothesis + "(" + cf + ")"})
    s.dialogs.dane_str.add({line});
  dialogs::dlg_start_wnioskowania_Create(s);
}

// In place of the result, in the report and in the same step dialog: the hypothesis cannot be
// evaluated (why, where a cycle or the nesting limit is the cause, has been written where it was
// met).
void show_no_result(Session& s, const BackwardResult& r) {
  const std::string first = "The hypothesis ";
  const std::string cannot = "cannot be evaluated from the knowledge base ";
  report_line(s, first);
  report_line(s, "  " + r.hypothesis);
  report_line(s, cannot + r.knowledge_base);
  store::piszcr(s);

  s.dialogs.dane_str.clear();
  s.dialogs.tytul.clear();
  s.dialogs.tytul.add({"Result of backward chaining"});
  for (const std::string& line : {first, "    " + r.hypothesis, cannot, "    " + r.knowledge_base})
    s.dialogs.dane_str.add({line});
  dialogs::dlg_start_wnioskowania_Create(s);
}

// What was determined, listed in full whatever level of detail the user chose.
void list_determined(Session& s) {
  dialogs::opcja_z_menu_szczegolowosci(s, 2);
  inference::przedstawienie_faktow(s);
  store::piszcr(s);
  inference::przedstawienie_zmiennych(s);
  store::piszcr(s);
}

// The closing lines in the report and the note "End of backward chaining".
void close_report(Session& s, const BackwardResult& r) {
  const bool inferred = r.narrow && r.model_base;
  const std::string closing = inferred
                                  ? "This is all that may be inferred from the Knowledge Base "
                                  : "This is all that has been derived from the Knowledge Base ";
  report_line(s, closing + r.knowledge_base);
  report_line(s, "from declared facts and argument values");
  report_line(s, "while backward chaining for hypothesis:");
  report_line(s, r.hypothesis);
  s.port.note(
      "End of backward chaining",
      inferred
          ? "This is all that may be inferred from the Knowledge Base\n   " + r.knowledge_base +
                ",\nfrom declared facts and declared argument values \nwhile backward "
                "chaining for hypothesis\n    " +
                r.hypothesis
          : "This is all that has been derived from the Knowledge Base\n    " + r.knowledge_base +
                "\nfrom declared facts and argument values\nwhile backward chaining "
                "for hypothesis\n    " +
                r.hypothesis);
  report_line(s, "End of backward chaining");
}

}  // namespace

bool end_of_backward_chaining(Session& s, const BackwardResult& r) {
  if (r.cf) {
    show_result(s, r);
    udziel_rady_wstecz(s, r.hypothesis);
    inference::wyswietl_grafike(s, r.hypothesis, *r.cf);
    inference::przesluchaj_melodie(s, r.hypothesis, *r.cf);
  } else {
    show_no_result(s, r);
  }
  s.port.note("Attention!", "A summary of backward chaining follows");
  list_determined(s);
  close_report(s, r);
  forget_hypothesis(s, r.hypothesis);
  inference::podsumowanie(s);
  return store::raport(s);
}

void forget_hypothesis(Session& s, const std::string& hypothesis) {
  s.inference.hipoteza.remove_first([&](const facts::Str& h) { return h.value == hypothesis; });
}

}  // namespace qorm::backward
