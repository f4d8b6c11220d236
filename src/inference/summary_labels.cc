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
    ui::Answer<std::string> label;
    do {
      label = s.port.entry_dialog({0, kTitle, "", "", "Write label:", "", false});
    } while (label.closed != ui::Closed::Ok);
    s.inference.etykieta.add({label.value});
  } while (s.port.ask("Next label?", "", {"&YES", "&NO"}) != 2);
}

}  // namespace qorm::inference
