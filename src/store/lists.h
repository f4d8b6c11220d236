// List and negation helpers shared by every subsystem, and the askable-condition tables.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "store/bases.h"
#include "store/session.h"

namespace qorm::store {

// Membership and length. `element` compares strings byte by byte; where a caller needs every
// equal element, or every element in turn, it loops over the list itself.
template <class T>
bool element(const std::type_identity_t<T>& x, const std::vector<T>& list) {
  return std::find(list.begin(), list.end(), x) != list.end();
}
inline int dlugosc_listy_s(const facts::Strings& list) { return static_cast<int>(list.size()); }
inline int dlugosc_listy_i(const facts::Ints& list) { return static_cast<int>(list.size()); }
inline int dlugosc_listy(const facts::Ints& list) { return static_cast<int>(list.size()); }

// Joining: `first` followed by `second`.
template <class T>
std::vector<T> concatenated(const std::vector<T>& first, const std::vector<T>& second) {
  std::vector<T> joined;
  joined.reserve(first.size() + second.size());
  joined.insert(joined.end(), first.begin(), first.end());
  joined.insert(joined.end(), second.begin(), second.end());
  return joined;
}
inline facts::Strings dolaczenie(const facts::Strings& first, const facts::Strings& second) {
  return concatenated(first, second);
}
inline facts::Ints dolaczenie_i(const facts::Ints& first, const facts::Ints& second) {
  return concatenated(first, second);
}
inline facts::Strings dolacz(const facts::Strings& first, const facts::Strings& second) {
  return concatenated(first, second);
}
// `dolacz` solved for its first list: `joined` without its final part `second`; nullopt when
// `joined` does not end with `second`.
std::optional<facts::Strings> without_final_part(const facts::Strings& second,
                                                 const facts::Strings& joined);

// Removal. usun and usun_wszystkie drop every element equal to `x`; usun_jeden drops the first
// one and gives nullopt when there is none. (Removing a later occurrence instead leaves the same
// elements in another order, which none of the callers can tell apart.)
template <class T>
std::vector<T> usun(const std::type_identity_t<T>& x, const std::vector<T>& list) {
  std::vector<T> rest;
  rest.reserve(list.size());
  for (const T& e : list)
    if (!(e == x)) rest.push_back(e);
  return rest;
}
template <class T>
std::vector<T> usun_wszystkie(const std::type_identity_t<T>& x, const std::vector<T>& list) {
  return usun<T>(x, list);
}
template <class T>
std::optional<std::vector<T>> usun_jeden(const std::type_identity_t<T>& x,
                                         const std::vector<T>& list) {
  const auto found = std::find(list.begin(), list.end(), x);
  if (found == list.end()) return std::nullopt;
  std::vector<T> rest(list.begin(), found);
  rest.insert(rest.end(), found + 1, list.end());
  return rest;
}

// The list without repetitions, keeping the last occurrence of each value, so that the result
// follows the order of last occurrences.
template <class T>
std::vector<T> redukuj(const std::vector<T>& list) {
  std::unordered_set<T> later;
  std::vector<T> reduced;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (later.insert(*it).second) reduced.push_back(*it);
  std::reverse(reduced.begin(), reduced.end());
  return reduced;
}

// `a` without every element that equals some element of `b`; order and repetitions of `a` kept.
facts::Strings roznica_zbiorow(const facts::Strings& a, const facts::Strings& b);

// The inner lists joined in their order.
facts::Strings usuniecie_list_wewnetrznych(const std::vector<facts::Strings>& lists);
facts::Ints usuniecie_list_wewnetrznych_i(const std::vector<facts::Ints>& lists);

// The n-th element, counted from 1; nullopt when n < 1 or n exceeds the length.
std::optional<std::string> wybierz_element_z_listy(int n, const facts::Strings& list);
std::optional<std::string> string_z_pozycji(const facts::Strings& list, int n);

// The list in ascending byte order, bytes compared as unsigned (upper-case ASCII before
// lower-case, the letters of code page 1250 after all ASCII), repetitions kept.
facts::Strings sortuj(const facts::Strings& list);

// True when both lists have the same length and each string reads whole as an integer (the
// fact-file syntax, blanks allowed around it) equal to the number at the same position.
bool lista_str_int(const facts::Strings& texts, const facts::Ints& numbers);

// Appends each item followed by ", " to the scratch text `tekst` of the diagnosis reports, as
// odczytaj_string appends; fails when the table holds no text.
bool tworz_string1(FactTable<facts::Str>& tekst, const facts::Strings& items);

// Negation of condition names: the name without its first byte when that is the lower-case
// letter n, otherwise "n" followed by the name. The two-name form succeeds when either name is
// "n" followed by the other (so nx and nnx are negations of each other).
std::string negacja(const std::string& name);
bool negacja(const std::string& a, const std::string& b);

// The negation of every name of the list, in reverse order.
facts::Strings neguj_liste(const facts::Strings& list);

// The askable conditions of the rule base: clearing both tables, storing the sorted list in front
// of any existing one, and storing one `dopytywalny` fact per condition in the order given.
void kasowanie_dopytywalny(Session& s);
void pamietaj_liste_dopytywalnych(Session& s, const facts::Strings& askable);
void pamietaj_warunki_dopytywalne(Session& s, const facts::Strings& askable);

}  // namespace qorm::store
