// Listings of what a consultation has determined: derived facts and declared uncertain CFs.
#include "inference/fact_listings.h"

#include "inference/chaining_state.h"
#include "inference/explanation_output.h"
#include "store/report.h"

namespace qorm::inference {
namespace {

using inference::add_dialog_lines;
using inference::write_line;

// "    name(CF)" in the report and as a dialog line.
void list_cf(Session& s, const std::string& name, double cf) {
  // real_text gives 1.0 as 1 and 0.72 as 0.72, as the tests show; the report and the dialog line
  // carry the same text.
  const std::string value = store::real_text(cf);
  write_line(s, {"    ", name, "(", value, ")"});
  add_dialog_lines(s, {"    " + name + "(" + value + ")"});
}

}  // namespace

void przedstawienie_faktow(Session& s) {
  // At the low level of detail nothing is written, not even the heading.
  if (!high_detail(s)) return;
  const char* heading = "Following facts have been determined:";
  store::piszcr(s);
  write_line(s, {heading});
  // Dialog lines waiting from earlier explanations are dropped, so the dialog shows only these
  // facts.
  s.dialogs.dane_str.clear();
  s.inference.wypadkowa_prbd.walk([&](const facts::wypadkowa_prbd& r) {
    // Every name that starts with n is skipped, not only negations: nausea is left out as well as
    // nfever.
    if (r.name == "No condition" || (!r.name.empty() && r.name[0] == 'n')) return;
    list_cf(s, r.name, r.cf);
  });
  // With nothing listed the report keeps the heading, but no dialog opens.
  if (!s.dialogs.dane_str.contains([](const facts::Str& line) { return !line.value.empty(); }))
    return;
  inference::set_heading(s, heading);
  inference::show_step_dialog(s);
}

bool przedstaw_znane_niepewne(Session& s, const facts::Strings& names, const Reals& cfs) {
  // An empty list fails before anything is written.
  if (names.empty() || cfs.empty()) return false;
  write_line(s, {"CF values for the following askable conditions"});
  write_line(s, {"of the uncertain constraint base  have been declared:"});
  add_dialog_lines(s, {"CF values for the following askable conditions",
                       "from the uncertain constraint base  "});
  // The heading is placed between the dialog lines; set_heading replaces only earlier headings,
  // and the waiting lines stay.
  inference::set_heading(s, "CF values for askable conditions from uncertain constraint base");
  add_dialog_lines(s, {"have been declared:"});
  return przedstaw_blizej(s, names, cfs);
}

bool przedstaw_blizej(Session& s, const facts::Strings& names, const Reals& cfs) {
  std::size_t i = 0;
  // Pairs up to the length of the shorter list: for [a] and [0.2, 0.3], a(0.2) is listed and the
  // call fails.
  for (; i < names.size() && i < cfs.size(); ++i) list_cf(s, names[i], cfs[i]);
  return names.size() == cfs.size();
}

}  // namespace qorm::inference
