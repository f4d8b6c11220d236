// List and negation helpers, and the store of the rule base's askable conditions.
#include "store/lists.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace qorm::store {

facts::Strings dolacz(const facts::Strings& first, const facts::Strings& second) {
  facts::Strings joined = first;
  joined.insert(joined.end(), second.begin(), second.end());
  return joined;
}

facts::Strings usun(const std::string& x, const facts::Strings& list) {
  facts::Strings rest;
  std::copy_if(list.begin(), list.end(), std::back_inserter(rest),
               [&](const std::string& e) { return e != x; });
  return rest;
}

facts::Strings redukuj(const facts::Strings& list) {
  std::unordered_map<std::string, std::size_t> last;
  for (std::size_t i = 0; i < list.size(); ++i) last[list[i]] = i;
  facts::Strings reduced;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (last[list[i]] == i) reduced.push_back(list[i]);
  return reduced;
}

facts::Strings roznica_zbiorow(const facts::Strings& a, const facts::Strings& b) {
  const std::unordered_set<std::string> drop(b.begin(), b.end());
  facts::Strings rest;
  std::copy_if(a.begin(), a.end(), std::back_inserter(rest),
               [&](const std::string& e) { return drop.count(e) == 0; });
  return rest;
}

facts::Strings sortuj(const facts::Strings& list) {
  // std::string compares its bytes as unsigned char, which is the order wanted.
  facts::Strings sorted = list;
  std::stable_sort(sorted.begin(), sorted.end());
  return sorted;
}

std::string negacja(const std::string& name) {
  if (!name.empty() && name.front() == 'n') return name.substr(1);
  return "n" + name;
}

void kasowanie_dopytywalny(Session& s) {
  s.store.dopytywalny.clear();
  s.store.lista_warunkow_dopytywalnych.clear();
}

void pamietaj_liste_dopytywalnych(Session& s, const facts::Strings& askable) {
  s.store.lista_warunkow_dopytywalnych.add_front(facts::StrList{sortuj(askable)});
}

void pamietaj_warunki_dopytywalne(Session& s, const facts::Strings& askable) {
  for (const std::string& name : askable) s.store.dopytywalny.add(facts::Str{name});
}

}  // namespace qorm::store
