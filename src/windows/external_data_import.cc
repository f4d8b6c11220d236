// The import from an external data source: two choices, the reading of a table, and the release
// of every handle at its end.
#include "windows/external_data_import.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/quoted_text.h"
#include "ui/ids.h"
#include "ui/sorted_list.h"
#include "windows/imported_facts_dialog.h"
#include "windows/imported_rows.h"
#include "windows/odbc_access.h"

namespace qorm::windows {
namespace {

// The driver's words on a failure, with its number for when they say little.
std::string words(const OdbcError& why) {
  return (why.diagnostic.empty() ? "" : why.diagnostic + " ") + "(ODBC error " +
         std::to_string(why.number) + ")";
}

// What the user can do about a failure: `otherwise`, unless the driver says that another program
// holds the database.
std::string what_to_do(const OdbcError& why, const std::string& otherwise) {
  if (!why.busy) return otherwise;
  return "Another program holds the database: close that program, or try again once it is done.";
}

// Releases the links left and the connection of the chosen data source.
void end_import(Session& s) {
  odbc_shutdown(s);
  s.windows.baza.walk([&](const facts::baza& b) {
    disconnect_base(s, {.environment = b.environment, .connection = b.connection});
  });
  s.windows.baza.clear();
}

// Ends the import on every way out of it.
struct ImportEnd {
  ~ImportEnd() { end_import(s); }
  Session& s;
};

// Shows the names of `names` in the choice dialog `dialog` and hands the one the user chooses,
// or null for none, to `take`, whose answer tells whether the dialog ends. A choice whose
// characters beyond code page 1250 stand alike in several names, `what`, keeps the dialog open
// after a note that tells how to `repair` it.
template <class Name, class Take>
void choose_name(Session& s, ui::ImportChoiceDialog dialog, const std::vector<Name>& names,
                 const std::string& what, const char* repair, Take take) {
  std::vector<std::string> shown;
  for (const Name& name : names) shown.push_back(name.shown);
  dialog.items = ui::sorted_as_listed(std::move(shown));
  s.port.import_choice_dialog(dialog, [&](const std::string& chosen) {
    std::vector<const Name*> found;
    for (const Name& name : names)
      if (name.shown == chosen) found.push_back(&name);
    if (found.size() <= 1) return take(found.empty() ? nullptr : found[0]);
    s.port.note("Attention!", "The name " + store::quoted_text(chosen) + " stands for " +
                                  std::to_string(found.size()) + " " + what +
                                  ": the characters of their names that code page 1250 lacks "
                                  "are shown as \"?\".\n\n" +
                                  repair);
    return false;
  });
}

// Connects to the data source `source` and makes it the one of `baza`; false, after a note that
// says why, when it refuses the connection.
bool choose_source(Session& s, const OdbcSourceName& source) {
  OdbcError why;
  const std::optional<OdbcConnection> c = connect_base(s, source.wide, &why);
  if (!c && why.name_refused) {
    s.port.note("Attention error!",
                "The external data source " + source.shown + " can not be connected:\n" +
                    why.diagnostic +
                    "\n\nRename the data source in the ODBC configuration (unixODBC's odbc.ini) "
                    "to a name of at most 32 bytes, or choose another data source.");
    return false;
  }
  if (!c) {
    s.port.note("Attention error!",
                "The external data source " + source.shown + " refuses the connection:\n" +
                    words(why) + "\n\n" +
                    what_to_do(why,
                               "Check the driver and the database of the data source in the ODBC "
                               "configuration, or choose another data source."));
    return false;
  }
  end_import(s);
  s.windows.baza.add(
      {.source = source.shown, .environment = c->environment, .connection = c->connection});
  return true;
}

// The places (1 to 3) of those of the first three columns of `table` that are long texts.
std::vector<int> long_text_columns(const OpenedTable& table) {
  std::vector<int> places;
  for (int place = 1; place <= 3; ++place)
    if (table.kinds[static_cast<std::size_t>(place - 1)] == odbc::Kind::LongText)
      places.push_back(place);
  return places;
}

// Reads the table `table` in the link of the data source and imports its rows.
void import_table(Session& s, const std::string& source, const OdbcTableName& table) {
  OdbcError why;
  const std::optional<OpenedTable> opened = odbc_open_table(s, table, &why);
  if (!opened) {
    s.port.note("Attention error!", "The table " + store::quoted_text(table.shown) +
                                        " of the external data source " + source +
                                        " can not be read:\n" + words(why) +
                                        "\n\nNo data have been imported." +
                                        (why.busy ? "\n" + what_to_do(why, "") : ""));
    return;
  }
  if (opened->names.size() < 3) {
    s.port.note("Attention!",
                "No data to be imported from external sources!\n\nThe table " +
                    store::quoted_text(table.shown) + " has " +
                    std::to_string(opened->names.size()) +
                    " column(s). The first three columns of a table to be imported hold the kind "
                    "(\"fact\" or \"argument_known\"), the name and the value.");
    return;
  }
  s.windows.maxrow.clear();
  s.windows.faktdowyswietlenia.clear();
  s.windows.argument_znanydowyswietlenia.clear();
  s.windows.skipped_rows.clear();
  s.windows.maxrow.add({static_cast<int>(opened->rows)});
  biegaj(s, opened->link);
  odbc_close_table(s, opened->link);
  end_import(s);
  spr_dane(s, table.shown, opened->rows, long_text_columns(*opened));
}

}  // namespace

void dlg_wybor_bazy_Create(Session& s) {
  const ImportEnd end{s};
  OdbcError why;
  const std::optional<std::vector<OdbcSourceName>> sources = odbc_getbasenamelist(s, &why);
  if (!sources) {
    s.port.note("Attention error!",
                "The external data sources can not be listed:\n" + words(why) +
                    "\n\nCheck the ODBC configuration (unixODBC's odbcinst.ini and odbc.ini).");
    return;
  }
  if (sources->empty()) {
    s.port.note("Attention!",
                "No external data source has been configured!\n\nConfigure an ODBC data source "
                "(in unixODBC's odbc.ini, for example with the odbcinst tool) and choose this "
                "option again.");
    return;
  }
  bool chosen = false;
  choose_name(s,
              {.resource = ui::dialog::kExternalDataSources,
               .title = "External data sources",
               .group = "Choose external data source",
               .items = {}},
              *sources, "external data sources",
              "Rename the data sources in the ODBC configuration so that their names differ in "
              "code page 1250, or choose another data source.",
              [&](const OdbcSourceName* source) {
                chosen = source != nullptr && choose_source(s, *source);
                return source == nullptr || chosen;
              });
  if (chosen) dlg_wybor_tabeli_Create(s);
}

void dlg_wybor_tabeli_Create(Session& s) {
  const facts::baza* base = s.windows.baza.first();
  if (base == nullptr) return;
  const std::string source = base->source;
  OdbcError why;
  const std::optional<std::vector<OdbcTableName>> tables = odbc_gettablenamelist(
      s, source, {.environment = base->environment, .connection = base->connection}, &why);
  if (!tables) {
    s.port.note("Attention error!",
                "The tables of the external data source " + source + " can not be listed:\n" +
                    words(why) + "\n\n" +
                    what_to_do(why,
                               "Repair what the driver names, in the database of the data source "
                               "or in its ODBC configuration, and choose this option again."));
    return;
  }
  if (tables->empty()) {
    s.port.note("Attention!", "The external data source " + source +
                                  " holds no table!\n\nCheck that the database of the data "
                                  "source is there and is a database of its driver.");
    return;
  }
  const OdbcTableName* table = nullptr;
  choose_name(s,
              {.resource = 10017,
               .title = "Data from external data source",
               .group = "Choose  data to be imported",
               .items = {}},
              *tables, "tables of the external data source " + source,
              "Rename the tables in the external data source so that their names differ in code "
              "page 1250, or choose another table.",
              [&](const OdbcTableName* chosen) {
                table = chosen;
                return true;
              });
  if (table != nullptr) import_table(s, source, *table);
}

}  // namespace qorm::windows
