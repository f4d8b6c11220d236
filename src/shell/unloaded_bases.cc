// Greying the commands of bases that a check has unloaded.
#include "shell/unloaded_bases.h"

#include <initializer_list>

#include "shell/commands.h"
#include "ui/ids.h"

namespace qorm::shell {
namespace {

namespace menu = ui::menu;

void grey(Session& s, int id) {
  if (s.port.menu_enabled(id)) s.port.set_menu_enabled(id, false);
}

// What the load of the base enabled, and the base's own diagnosis commands.
void grey_commands_of(Session& s, int loading, std::initializer_list<int> diagnoses) {
  for (int id : command(loading)->enables) grey(s, id);
  for (int id : diagnoses) grey(s, id);
}

}  // namespace

void follow_unloaded_bases(Session& s) {
  if (s.store.nazwa_re.empty()) {
    grey_commands_of(s, menu::kRuleBaseLoading,
                     {menu::kDiagnosingExternalInconsistencies,
                      menu::kDiagnosingInternalInconsistencies, menu::kDiagnosingRedundancies});
    s.port.set_title("qorm");
  }
  if (s.store.nazwa_mo.empty())
    grey_commands_of(s, menu::kModelBaseLoading,
                     {menu::kDiagnosingModelBaseInconsistencies,
                      menu::kDiagnosingJointModelAndRuleInconsistencies});
  if (s.store.nazwa_og.empty()) grey_commands_of(s, menu::kConstraintBaseLoading, {});
}

}  // namespace qorm::shell
