// The summary of an import: dialog 10012 or the note that nothing was imported.
#include "windows/imported_facts_dialog.h"

#include <utility>
#include <vector>

#include "store/quoted_text.h"
#include "ui/sorted_list.h"

namespace qorm::windows {
namespace {

// The command of the import, which a confirmed summary greys.
constexpr int kImportCommand = 10068;

// The lines of `table`, which is left empty.
std::vector<std::string> taken(FactTable<facts::Str>& table) {
  std::vector<std::string> out;
  for (facts::Str& line : table.take_all()) out.push_back(std::move(line.value));
  return out;
}

// The places `columns` (1 to 3, ascending) as words: "first", "first and third", ...
std::string ordinals(const std::vector<int>& columns) {
  static constexpr const char* kWords[] = {"first", "second", "third"};
  std::string out;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) out += i + 1 == columns.size() ? " and " : ", ";
    out += kWords[columns[i] - 1];
  }
  return out;
}

}  // namespace

void spr_dane(Session& s, const std::string& table, long rows,
              const std::vector<int>& long_text_columns) {
  if (!s.windows.faktdowyswietlenia.empty() || !s.windows.argument_znanydowyswietlenia.empty())
    return dlg_przeglad_zaimportowanych_faktow_Create(s);
  std::string text = "No data to be imported from external sources!\n\n";
  const bool one = long_text_columns.size() == 1;
  if (rows == 0) {
    text += "The table " + store::quoted_text(table) + " has no rows.";
  } else if (!long_text_columns.empty()) {
    text += "The " + ordinals(long_text_columns) + (one ? " column" : " columns") +
            " of the table " + store::quoted_text(table) +
            (one ? " is a long text, which is not read." : " are long texts, which are not read.") +
            "\nThe first three columns of each row must hold, as text, the kind (\"fact\" or "
            "\"argument_known\"), the name and the value.\n" +
            (one ? "Declare it a character column" : "Declare them character columns") +
            " of at most 255 characters, such as VARCHAR(255), in the external data source.";
  } else {
    text += "No row of the table " + store::quoted_text(table) +
            " names a fact or an argument value.\nThe first three columns of each row must "
            "hold, as text, the kind (\"fact\" or \"argument_known\"), the name and the value.";
  }
  const std::vector<std::string> skipped = taken(s.windows.skipped_rows);
  if (!skipped.empty()) text += "\n\nRows passed over:";
  for (const std::string& line : skipped) text += "\n" + line;
  s.port.note("Attention!", text);
}

void dlg_przeglad_zaimportowanych_faktow_Create(Session& s) {
  const ui::ImportedFactsDialog dialog{
      .title = "Imported facts inspection",
      .facts_group = "Following facts have been imported to the Rule Base:",
      .facts = ui::sorted_as_listed(taken(s.windows.faktdowyswietlenia)),
      .arguments_group = "Following argument values have been imported to the Model Base:",
      .arguments = ui::sorted_as_listed(taken(s.windows.argument_znanydowyswietlenia)),
      .skipped_group = "Following rows have not been imported:",
      .skipped = taken(s.windows.skipped_rows),
  };
  if (s.port.imported_facts_dialog(dialog) == ui::Closed::Ok)
    s.port.set_menu_enabled(kImportCommand, false);
}

}  // namespace qorm::windows
