// The dialog "Pick a rule for flattening": the rule lines offered, the rule number taken.
#include "dialogs/flattening_dialog.h"

#include <optional>
#include <utility>

#include "dialogs/help.h"
#include "store/kb_name.h"
#include "ui/ids.h"
#include "ui/sorted_list.h"

namespace qorm::dialogs {

void dlg_wybor_reguly_do_splaszczenia_Create(Session& s, std::vector<std::string> lines) {
  s.dialogs.tok.clear();
  // The list box keeps its lines sorted as text: the line of rule 10 before that of rule 2.
  lines = ui::sorted_as_listed(std::move(lines));
  const ui::Answer<int> answer =
      s.port.pick_one({.resource = ui::dialog::kPickARuleForFlattening,
                       .title = "Pick a rule for flattening",
                       .prompt = "Rule number              Rule conclusion",
                       .items = lines,
                       .help = [&s] { show_guide(s, kFlatteningTopic); }});
  if (answer.closed != ui::Closed::Ok || answer.value < 1 ||
      answer.value > static_cast<int>(lines.size()))
    return;
  const std::optional<store::Token> token = store::first_token(lines[answer.value - 1]);
  if (token) s.dialogs.tok.add({token->token});
}

}  // namespace qorm::dialogs
