// The model windows: the basic, extended, linear and polynomial models of the loaded model base,
// one at a time, chosen by number; and the checks through which the main menu opens them.
#pragma once

#include "store/bases.h"
#include "ui/document_window.h"
#include "windows/session.h"

namespace qorm::windows {

// Each opens its window in the task window: the numbers of models of all four kinds, the
// numbers of its own kind in table order, and the fields of the model chosen.
ui::WindowId win_przeglad_modeli_elementarnych_Create(Session& s);
ui::WindowId win_przeglad_modeli_rozwinietych_Create(Session& s);
ui::WindowId win_przeglad_modeli_liniowych_Create(Session& s);
ui::WindowId win_przeglad_modeli_wielomianowych_Create(Session& s);

// The checks of the main menu's model commands, each given the numbers of one model table: an
// empty list is reported in a note, any other opens the window of that kind.
void sprawdz_istnienie_modeli_liniowych(Session& s, const facts::Ints& numbers);
void sprawdz_istnienie_modeli_elementarnych(Session& s, const facts::Ints& numbers);
void sprawdz_istnienie_modeli_rozwinietych(Session& s, const facts::Ints& numbers);
void sprawdz_istnienie_modeli_wielomianowych(Session& s, const facts::Ints& numbers);

// "Inspecting all models": the text window on the stored text, unless all four lists (basic,
// extended, linear, polynomial) are empty, which a note reports.
void sprawdz_istnienie_modeli(Session& s, const facts::Ints& basic, const facts::Ints& extended,
                              const facts::Ints& linear, const facts::Ints& polynomial);

}  // namespace qorm::windows
