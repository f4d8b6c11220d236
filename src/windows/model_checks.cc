// The existence checks of the model commands.
#include "windows/model_windows.h"
#include "windows/text_window.h"

namespace qorm::windows {

// Only whether the list is empty matters; its values are never read, and the window that opens
// reads the model table from the store itself.
void sprawdz_istnienie_modeli_liniowych(Session& s, const facts::Ints& numbers) {
  if (numbers.empty())
    s.port.note("Attention!", "The Model Base contains no linear models!");
  else
    win_przeglad_modeli_liniowych_Create(s);
}

// Same check for basic models; the note's wording differs from the other three.
void sprawdz_istnienie_modeli_elementarnych(Session& s, const facts::Ints& numbers) {
  if (numbers.empty())
    s.port.note("Attention!", "The Model Base contains no basic models!!");
  else
    win_przeglad_modeli_elementarnych_Create(s);
}

void sprawdz_istnienie_modeli_rozwinietych(Session& s, const facts::Ints& numbers) {
  if (numbers.empty())
    s.port.note("Attention!", "The Model Base contains no extended models!");
  else
    win_przeglad_modeli_rozwinietych_Create(s);
}

void sprawdz_istnienie_modeli_wielomianowych(Session& s, const facts::Ints& numbers) {
  if (numbers.empty())
    s.port.note("Attention!", "The Model Base contains no polynomial models!");
  else
    win_przeglad_modeli_wielomianowych_Create(s);
}

// Reports a note only when all four lists are empty; one model of any kind is enough to open the
// all-models window. The returned window id is not used.
void sprawdz_istnienie_modeli(Session& s, const facts::Ints& basic, const facts::Ints& extended,
                              const facts::Ints& linear, const facts::Ints& polynomial) {
  if (basic.empty() && extended.empty() && linear.empty() && polynomial.empty())
    s.port.note("Attention!", "The Model Base contains no models!");
  else
    win_przeglad_Create(s);
}

}  // namespace qorm::windows
