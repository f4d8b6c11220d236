// The fact tables of the inspection windows, the editor and the import of external data.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/bases.h"
#include "store/fact_table.h"
#include "ui/document_window.h"
#include "windows/odbc_driver.h"

namespace qorm::facts {

// Which file an editor window edits: its full path as the opening command's file dialog gave it.
struct dla_zapisu {
  ui::WindowId window = 0;
  std::string file;
};

// The file the base editor window loads, with the mask, filters and title of the command that
// chose it.
struct dane_do_edycji {
  std::string file;
  std::string mask;
  Strings filters;
  std::string title;
};
// The ODBC data source of an import and its open handles (SQLHENV and SQLHDBC, both pointers in
// the driver manager's interface); held here so that the import dialogs can hand them on.
struct baza {
  std::string source;
  void* environment = nullptr;
  void* connection = nullptr;
};

// One link of the ODBC access layer: a statement on a connection to a data source. The link owns
// its statement; the connection belongs to whoever made it (see `connect_base`).
struct odbc_open_base {
  int link = 0;
  std::string source;
  windows::odbc::Handle environment = nullptr;
  windows::odbc::Handle connection = nullptr;
  windows::odbc::Handle statement = nullptr;
};
// A cell of a loaded row: its text, or none for a long text, which is not read. The text is in
// code page 1250 (or the driver's own bytes, from a driver that gives no wide characters), and
// `beyond_code_page` when the driver gave characters the code page lacks, each of which stands
// in it as platform::kLackingCharacter.
struct OdbcCell {
  OdbcCell() = default;
  OdbcCell(std::nullopt_t) {}
  OdbcCell(const char* t) : text(t) {}
  OdbcCell(std::string t, bool beyond = false) : text(std::move(t)), beyond_code_page(beyond) {}
  bool operator==(const OdbcCell&) const = default;

  std::optional<std::string> text;
  bool beyond_code_page = false;
};
// One row of the table opened in a link, in column order; rows are numbered from 1.
struct odbc_buffer {
  int link = 0;
  long row = 0;
  std::vector<OdbcCell> cells;
};

}  // namespace qorm::facts

namespace qorm::windows {

struct Tables {
  // One fact per editor window, added when it opens; saving removes it, closing without saving
  // leaves it, which is harmless because no later window gets the same identity.
  FactTable<facts::dla_zapisu> dla_zapisu;
  FactTable<facts::dane_do_edycji> dane_do_edycji;
  FactTable<facts::Str> pamietana_nazwa;  // the file the editor window opens; at most one fact

  // The import of askable data.
  FactTable<facts::Str> dane_przecinek;  // an imported number with its decimal comma a point
  FactTable<facts::baza> baza;
  FactTable<facts::Int> maxrow;  // rows of the ODBC table being imported
  // The summary lines of the imported facts and argument values, each name and value in them
  // quoted as a message quotes a text of any length (store/quoted_text.h).
  FactTable<facts::Str> faktdowyswietlenia;
  FactTable<facts::Str> argument_znanydowyswietlenia;
  // The driver manager the import calls; null stands for unixODBC's, and the tests put a fake in
  // its place.
  const OdbcDriver* odbc_driver = nullptr;
  FactTable<facts::odbc_open_base> odbc_open_base;
  FactTable<facts::odbc_buffer> odbc_buffer;
  // The rows of fact or argument kind that the last import passed over, each with the reason.
  FactTable<facts::Str> skipped_rows;
};

}  // namespace qorm::windows
