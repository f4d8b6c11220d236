// The import from an external data source: two choices, the reading of a table, and the release
// of every handle at its end.
#include "windows/external_data_import.h"

#include <optional>
#include <string>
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

// Connects to the data source `source` and makes it the one of `baza`; false, after a note that
// says why, when it refuses the connection.
bool choose_source(Session& s, const std::string& source) {
  OdbcError why;
  const std::optional<OdbcConnection> c = connect_base(s, source, &why);
  if (!c) {
    s.port.note("Attention error!",
                "The external data source " + source + " refuses the connection:\n" + words(why) +
                    "\n\nCheck the driver and the database of the data source in the ODBC "
                    "configuration, or choose another data source.");
    return false;
  }
  end_import(s);
  s.windows.baza.add(
      {.source = source, .environment = c->environment, .connection = c->connection});
  return true;
}

// Reads the table `table` in the link of the data source and imports its rows.
void import_table(Session& s, const std::string& source, const std::string& table) {
  OdbcError why;
  const std::optional<OpenedTable> opened = odbc_open_table(s, table, &why);
  if (!opened) {
    s.port.note("Attention error!", "The table " + store::quoted_text(table) +
                                        " of the external data source " + source +
                                        " can not be read:\n" + words(why) +
                                        "\n\nNo data have been imported.");
    return;
  }
  if (opened->names.size() < 3) {
    s.port.note("Attention!",
                "No data to be imported from external sources!\n\nThe table " +
                    store::quoted_text(table) + " has " + std::to_string(opened->names.size()) +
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
  spr_dane(s, table, opened->rows);
}

}  // namespace

void dlg_wybor_bazy_Create(Session& s) {
  const ImportEnd end{s};
  OdbcError why;
  const std::optional<std::vector<std::string>> sources = odbc_getbasenamelist(s, &why);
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
  s.port.import_choice_dialog({.resource = ui::dialog::kExternalDataSources,
                               .title = "External data sources",
                               .group = "Choose external data source",
                               .items = ui::sorted_as_listed(*sources)},
                              [&](const std::string& source) {
                                chosen = !source.empty() && choose_source(s, source);
                                return source.empty() || chosen;
                              });
  if (chosen) dlg_wybor_tabeli_Create(s);
}

void dlg_wybor_tabeli_Create(Session& s) {
  const facts::baza* base = s.windows.baza.first();
  if (base == nullptr) return;
  const std::string source = base->source;
  OdbcError why;
  const std::optional<std::vector<std::string>> tables = odbc_gettablenamelist(
      s, source, {.environment = base->environment, .connection = base->connection}, &why);
  if (!tables) {
    s.port.note("Attention error!", "The tables of the external data source " + source +
                                        " can not be listed:\n" + words(why) +
                                        "\n\nCheck that the database of the data source is "
                                        "there and is a database of its driver.");
    return;
  }
  if (tables->empty()) {
    s.port.note("Attention!", "The external data source " + source +
                                  " holds no table!\n\nCheck that the database of the data "
                                  "source is there and is a database of its driver.");
    return;
  }
  std::string table;
  s.port.import_choice_dialog({.resource = 10017,
                               .title = "Data from external data source",
                               .group = "Choose  data to be imported",
                               .items = ui::sorted_as_listed(*tables)},
                              [&](const std::string& chosen) {
                                table = chosen;
                                return true;
                              });
  if (!table.empty()) import_table(s, source, table);
}

}  // namespace qorm::windows
