// The dialog parameter table `dane`: what a caller hands to a shared dialog, and the answer the
// dialog leaves behind.
#pragma once

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::facts {

// Rows of one list of integers.
struct IntList {
  Ints items;
};

}  // namespace qorm::facts

namespace qorm::dialogs {

// A reader takes the first fact of a table.
struct Tables {
  FactTable<facts::Str> jakiewnioskowanie;   // "W_PRZOD" or "WSTECZ" while chaining runs
  FactTable<facts::Str> tytul;               // heading of 10031, 10033, 10034
  FactTable<facts::StrList> dane_lista_str;  // entries of a pick dialog or the askables window
  FactTable<facts::IntList> dane_lista_int;  // answer of 10033: 0-based positions, ascending
  FactTable<facts::Str> dane_str;            // one line of 10031 each, or a prompt, or a text
  FactTable<facts::Str> dane_cf_wartosc;     // answer of 10000, as typed
  FactTable<facts::Str> dane_cf_nazwa;       // the condition 10000 asks for
  FactTable<facts::Int> dane_int;            // answer of 10034 (1-based), 10036, 10037, 10020
  FactTable<facts::Str> dane_arg_nazwa;      // the argument 10028 asks for
  FactTable<facts::Str> dane_arg_wartosc;    // answer of 10028, as typed
  FactTable<facts::Str> dane_rada;           // the advice text shown by 10025
  FactTable<facts::Str> dane_graf;           // the picture shown by the graphics window or 10024
  FactTable<facts::Str> tok;                 // answer of 10005: the chosen rule number as text

  FactTable<facts::Str> szczegolowosc;  // the level of detail: "mała" or "duża" (code page 1250)
};

}  // namespace qorm::dialogs
