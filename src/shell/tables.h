// The fact tables of the shell: the dialog parameter table `dane` and the shell status facts.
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
// A basic model that only copies its first argument into its result.
struct model_tautologiczny {
  int no = 0;
  std::string result;
  std::string argument;
};
// A rule whose CF reads as 1 and that has a single condition.
struct pojedynczy_warunek {
  int no = 0;
  std::string conclusion;
  std::string condition;
};

}  // namespace qorm::facts

namespace qorm::shell {

// Rows of one integer and of one list of integers.
struct Int {
  int value = 0;
};
struct IntList {
  facts::Ints items;
};

struct Tables {
  // The dialog parameter table `dane`: what a caller hands to a window or dialog, and the answer
  // the dialog leaves behind. A reader takes the first fact of a table.
  FactTable<facts::Str> jakiewnioskowanie;  // "W_PRZOD" or "WSTECZ" while chaining runs
  FactTable<facts::Str> tytul;              // heading of 10031, 10033, 10034
  FactTable<facts::StrList> dane_lista_str;  // entries of a pick dialog or the askables window
  FactTable<IntList> dane_lista_int;         // answer of 10033: 0-based positions, ascending
  FactTable<facts::Str> dane_str;            // one line of 10031 each, or a prompt, or a text
  FactTable<facts::Str> dane_cf_wartosc;     // answer of 10000, as typed
  FactTable<facts::Str> dane_cf_nazwa;       // the condition 10000 asks for
  FactTable<Int> dane_int;                   // answer of 10034 (1-based), 10036, 10037, 10020
  FactTable<facts::dane_do_edycji> dane_do_edycji;
  FactTable<facts::Str> dane_arg_nazwa;    // the argument 10028 asks for
  FactTable<facts::Str> dane_arg_wartosc;  // answer of 10028, as typed
  FactTable<facts::Str> dane_rada;         // the advice text shown by 10025
  FactTable<facts::Str> dane_graf;         // the picture shown by the graphics window or 10024
  FactTable<facts::Str> dane_przecinek;    // an imported number with its decimal comma a point
  FactTable<facts::baza> baza;
  FactTable<Int> maxrow;  // rows of the ODBC table being imported
  FactTable<facts::Str> faktdowyswietlenia;
  FactTable<facts::Str> argument_znanydowyswietlenia;
  FactTable<facts::Str> pamietana_nazwa;  // the file the editor window opens; at most one fact
  FactTable<facts::Str> tok;              // answer of 10005: the chosen rule number as text

  // Shell status facts: what the load sequences and load-time checks pass to each other.
  FactTable<facts::Str> opis;  // "..\ABSTRACTS\" + knowledge-base name + ".ABS"
  FactTable<facts::model_tautologiczny> model_tautologiczny;
  FactTable<facts::Str> blad;       // "error" after a syntax error since the last rule-base load
  FactTable<facts::Str> jestem_tu;  // "YES" while a base load is in progress
  FactTable<facts::pojedynczy_warunek> pojedynczy_warunek;
  FactTable<facts::Str> szczegolowosc;  // "mała" or "duża" (code page 1250)
  FactTable<facts::Str> wyroznik;       // the knowledge-base name
};

}  // namespace qorm::shell
