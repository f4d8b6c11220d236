// The fact tables of the inspection windows, the editor and the import of external data.
#pragma once

#include <string>

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::facts {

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

}  // namespace qorm::facts

namespace qorm::windows {

struct Tables {
  FactTable<facts::dane_do_edycji> dane_do_edycji;
  FactTable<facts::Str> pamietana_nazwa;  // the file the editor window opens; at most one fact

  // The import of askable data.
  FactTable<facts::Str> dane_przecinek;  // an imported number with its decimal comma a point
  FactTable<facts::baza> baza;
  FactTable<facts::Int> maxrow;  // rows of the ODBC table being imported
  FactTable<facts::Str> faktdowyswietlenia;
  FactTable<facts::Str> argument_znanydowyswietlenia;
};

}  // namespace qorm::windows
