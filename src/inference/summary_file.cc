// The chaining summary file: labels, established facts and argument values, CR LF ended.
#include "inference/summary_file.h"

#include "platform/files.h"
#include "store/constraint_membership.h"
#include "store/real_reading.h"
#include "store/report.h"

namespace qorm::inference {

namespace {

// A name that reads whole as a real equal to its value is a numeric constant, not an argument.
bool is_constant_value(const facts::zmienna_ustalona& v) {
  const std::optional<double> number = store::read_real(v.name);
  return number && *number == v.value;
}

std::string summary_text(Session& s) {
  std::string text = "Labels of summary: \n";
  s.inference.etykieta.walk([&](const facts::Str& label) { text += "    " + label.value + "\n"; });
  text += "Chaining summary: facts\n";
  s.inference.wypadkowa_prbd.walk([&](const facts::wypadkowa_prbd& r) {
    if (r.cf == -1.0 && r.name != "No condition" && !warunek_z_bazy_ograniczen(s, r.name) &&
        !zanegowany_warunek_w_bazie_ograniczen(s, r.name))
      text += "    " + r.name + "(-1.0)\n";
  });
  s.inference.wypadkowa_prbd.walk([&](const facts::wypadkowa_prbd& r) {
    if (r.cf >= 0 && r.name != "No condition")
      text += "    " + r.name + "(" + store::real_text(r.cf) + ")\n";
  });
  text += "Chaining summary: argument values\n";
  s.inference.zmienna_ustalona.walk([&](const facts::zmienna_ustalona& v) {
    if (!is_constant_value(v)) text += "    " + v.name + " = " + store::real_text(v.value) + "\n";
  });
  return text;
}

}  // namespace

bool podsumowanie_1(Session& s) {
  // A summary that could not be written is asked for again, under another name, until it is
  // written or the user cancels the file dialog: it is not lost on the way to the report.
  for (;;) {
    const std::string file = s.port.file_save(
        ui::FileDialog{"*.txt", {"Summary (*.txt)", "*.txt"}, "Declare name of new summary file"});
    if (file.empty()) return false;
    s.store.nazwa_podsumowania.add_front(facts::Str{file});
    const std::optional<platform::FileError> error =
        platform::write_file(file, platform::with_crlf(summary_text(s)));
    s.store.nazwa_podsumowania.clear();
    if (!error) {
      const std::string saved = " Summary " + file + " has been saved.";
      s.port.pane_write(saved);
      s.port.note("Summary", saved);
      return true;
    }
    s.port.note("Attention error!", "The summary file " + file + " could not be written:\n" +
                                        error->text + ".\n" + platform::save_advice(*error) +
                                        "\nThen save the summary again.");
  }
}

void podsumowanie(Session& s) {
  if (s.port.ask("Chaining summary", "Save the chaining summary?", {"&YES", "&NO"}) == 1)
    podsumowanie_1(s);
}

}  // namespace qorm::inference
