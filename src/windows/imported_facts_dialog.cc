// The summary of an import: dialog 10012 or the note that nothing was imported.
#include "windows/imported_facts_dialog.h"

#include <utility>
#include <vector>

#include "store/quoted_text.h"
#include "ui/sorted_list.h"
#include "windows/long_text_words.h"

namespace qorm::windows {
namespace {

// The command of the import, which a confirmed summary greys.
constexpr int kImportCommand = 10068;

// The lines of `table`, which is left empty.
std::vector<std::string> taken(FactTable<facts::Str>& table) {
  // take_all moves every row out of the table, so the table is empty afterwards; moving each
  // string avoids copying values that may be long.
  std::vector<std::string> out;
  for (facts::Str& line : table.take_all()) out.push_back(std::move(line.value));
  return out;
}

}  // namespace

void spr_dane(Session& s, const std::string& table, long rows,
              const std::vector<int>& long_text_columns) {
  // Either list being non-empty is enough for the dialog, which then also takes and shows the
  // skipped rows itself.
  if (!s.windows.faktdowyswietlenia.empty() || !s.windows.argument_znanydowyswietlenia.empty())
    return dlg_przeglad_zaimportowanych_faktow_Create(s);
  std::string text = "No data to be imported from external sources!\n\n";
  // An empty table is reported as such even when long_text_columns is not empty.
  if (rows == 0) {
    text += "The table " + store::quoted_text(table) + " has no rows.";
  } else if (!long_text_columns.empty()) {
    // The count picks singular or plural: for the columns {2, 3} the text reads "columns" and
    // "Declare them".
    const std::size_t count = long_text_columns.size();
    text += "The " + column_places(long_text_columns) + (count == 1 ? " column" : " columns") +
            " of the table " + store::quoted_text(table) + " " + not_read(count) +
            ".\nThe first three columns of each row must hold, as text, the kind (\"fact\" or "
            "\"argument_known\"), the name and the value.\n" +
            (count == 1 ? "Declare it " : "Declare them ") + short_text_columns(count) + ".";
  } else {
    // Rows were read and no long-text column is to blame, yet no row gave a fact or argument
    // value.
    text += "No row of the table " + store::quoted_text(table) +
            " names a fact or an argument value.\nThe first three columns of each row must "
            "hold, as text, the kind (\"fact\" or \"argument_known\"), the name and the value.";
  }
  // Taking the skipped rows empties their table, so a later import starts without leftover lines.
  const std::vector<std::string> skipped = taken(s.windows.skipped_rows);
  if (!skipped.empty()) text += "\n\nRows passed over:";
  for (const std::string& line : skipped) text += "\n" + line;
  s.port.note("Attention!", text);
}

void dlg_przeglad_zaimportowanych_faktow_Create(Session& s) {
  // Each taken call empties its table; the facts and arguments are sorted, while the skipped rows
  // keep their row order.
  const ui::ImportedFactsDialog dialog{
      .title = "Imported facts inspection",
      .facts_group = "Following facts have been imported to the Rule Base:",
      .facts = ui::sorted_as_listed(taken(s.windows.faktdowyswietlenia)),
      .arguments_group = "Following argument values have been imported to the Model Base:",
      .arguments = ui::sorted_as_listed(taken(s.windows.argument_znanydowyswietlenia)),
      .skipped_group = "Following rows have not been imported:",
      .skipped = taken(s.windows.skipped_rows),
  };
  // Only closing with OK greys command 10068; any other closing leaves the import enabled.
  if (s.port.imported_facts_dialog(dialog) == ui::Closed::Ok)
    s.port.set_menu_enabled(kImportCommand, false);
}

}  // namespace qorm::windows
