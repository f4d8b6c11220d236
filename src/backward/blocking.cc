// The blocking of a singular relational model, which ends the running consultation command.
#include "backward/blocking.h"

#include <string>

#include "store/report.h"
#include "ui/ids.h"

namespace qorm::backward {
void blokowanie(Session& s, int no) {
  store::pisz(s, "The singular relational model  ");
  store::piszint(s, no);
  store::pisz(s, " with unsatisfied go-ahead condition has been removed.");
  // The line ends in the message window only; the report text goes on on the same line.
  s.port.pane_write("\n");
  s.port.note(
      "Attention - error!",
      "The singular relational model   " + std::to_string(no) +
          "\nwith unsatisfied go-ahead condition " + "\nhas been removed." +
          "\n\nThe model base contains errors or " + "\nis processing wrong argument values." +
          "\nBackward chaining has been stopped." + "\n\nLoad the corrected base or provide it" +
          "\nwith acceptable argument values.");
  s.port.set_menu_enabled(ui::menu::kForwardChaining, false);
  s.port.set_menu_enabled(ui::menu::kBackwardChaining, false);
  throw ConsultationBlocked();
}

}  // namespace qorm::backward
