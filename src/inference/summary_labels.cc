// The labels that head the chaining summary, asked for when a consultation starts.
#include "inference/summary_labels.h"

namespace qorm::inference {
namespace {
constexpr const char* kTitle = "Generating labels";
}  // namespace

void generuj_etykiety(Session& s) {
  if (s.port.ask(kTitle, "Save summary labels?", {"&YES", "&NO"}) == 1) generuj_etykiety_dalej(s);
}

void generuj_etykiety_dalej(Session& s) {
  do {
    const ui::Answer<std::string> label =
        s.port.entry_dialog({0, kTitle, "", "", "Write label:", "", false});
    // Cancel ends the labels: shown again, the prompt would leave the user no way out but OK.
    if (label.closed != ui::Closed::Ok) return;
    s.inference.etykieta.add({label.value});
  } while (s.port.ask("Next label?", "", {"&YES", "&NO"}) != 2);
}

}  // namespace qorm::inference
