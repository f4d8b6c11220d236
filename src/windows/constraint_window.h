// The constraint window and the askables window.
#pragma once

#include "ui/document_window.h"
#include "windows/session.h"

namespace qorm::windows {

// The constraint base a constraint window browses.
enum class ConstraintBase { Exact, Uncertain };

// Opens the constraint window in the task window: the number of constraints of the base and
// their numbers in table order, and the mutually exclusive conditions of the constraint chosen.
ui::WindowId win_przeglad_ograniczen_Create(Session& s, ConstraintBase base);

// Opens the askables window in the task window: the names of the first `dane_lista_str` fact,
// sorted, under the caption of the first `dane_str` fact; both facts stay stored.
ui::WindowId win_przeg_war_arg_dopyt_Create(Session& s);

}  // namespace qorm::windows
