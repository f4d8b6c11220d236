// Singular models: every model of a result has one go-ahead condition, so the result may stay
// undetermined; such a model blocks chaining.
#include "inference/model_blocking.h"

#include <vector>

#include "store/report.h"
#include "ui/ids.h"

namespace qorm::inference {
namespace {

template <class Model>
void collect_go_aheads(store::ModelTable<Model>& models, const std::string& result,
                       std::vector<std::string>& out) {
  for (const Model& m : models.rows_with(result)) out.push_back(m.go_ahead);
}

}  // namespace

// Whichever pairs of kinds are compared first, the answer is whether the go-ahead texts of the
// result's models are not all one and the same.
bool inne_warunki_stosowania_modelu(Session& s, const std::string& result) {
  std::vector<std::string> go_aheads;
  collect_go_aheads(s.store.model_b, result, go_aheads);
  collect_go_aheads(s.store.model_e, result, go_aheads);
  collect_go_aheads(s.store.model_lin, result, go_aheads);
  collect_go_aheads(s.store.model_poly, result, go_aheads);
  for (const std::string& g : go_aheads)
    if (g != go_aheads.front()) return true;
  return false;
}

bool blokowanie_modelu_arytmetycznego(Session& s, int no, const std::string& result) {
  store::pisz(s, "The model base has a singular model ");
  store::piszint(s, no);
  store::pisz(s, " with go-ahead condition different from 'No condition'.");
  s.port.pane_write("\n");
  store::pisz(s, "Because this may preclude the determination of the ");
  store::pisz(s, result);
  store::pisz(s, " value, chaining has been suppressed.");
  s.port.note("Attention - error!",
              "The model base has a singular  model\n   " + std::to_string(no) +
                  "\nwith go-ahead condition different from \n   'No condition'." +
                  "\nBecause this may preclude the determination \nof the value for variable\n   " +
                  result + ",\nchaining has been suppressed." +
                  "\n\nCorrect the model base and load the bases again.");
  s.port.set_menu_enabled(ui::menu::kForwardChaining, false);
  s.port.set_menu_enabled(ui::menu::kBackwardChaining, false);
  return false;
}

}  // namespace qorm::inference
