// List and negation helpers, and the store of the rule base's askable conditions.
#include "store/lists.h"

#include <string_view>

#include "store/number_syntax.h"
#include "store/report.h"

namespace qorm::store {

std::optional<facts::Strings> without_final_part(const facts::Strings& second,
                                                 const facts::Strings& joined) {
  // Checked first so that the split iterator never falls before begin(). For example, second
  // {"b","c"} and joined {"a","b","c"} split at index 1, the tail matches, and {"a"} is returned.
  if (second.size() > joined.size()) return std::nullopt;
  const auto split = joined.end() - static_cast<std::ptrdiff_t>(second.size());
  if (!std::equal(split, joined.end(), second.begin())) return std::nullopt;
  return facts::Strings(joined.begin(), split);
}

facts::Strings roznica_zbiorow(const facts::Strings& a, const facts::Strings& b) {
  // The set holds views into b's strings, which outlive the loop, so nothing is copied. For
  // example, a {"a","b","a"} with b {"x","b"} gives {"a","a"}.
  const std::unordered_set<std::string_view> drop(b.begin(), b.end());
  facts::Strings rest;
  for (const std::string& e : a)
    if (drop.count(e) == 0) rest.push_back(e);
  return rest;
}

namespace {

template <class T>
std::vector<T> flatten(const std::vector<std::vector<T>>& lists) {
  std::vector<T> flat;
  for (const std::vector<T>& inner : lists) flat.insert(flat.end(), inner.begin(), inner.end());
  return flat;
}

}  // namespace

facts::Strings usuniecie_list_wewnetrznych(const std::vector<facts::Strings>& lists) {
  return flatten(lists);
}

facts::Ints usuniecie_list_wewnetrznych_i(const std::vector<facts::Ints>& lists) {
  return flatten(lists);
}

std::optional<std::string> wybierz_element_z_listy(int n, const facts::Strings& list) {
  // n is checked to be at least 1 before the cast, so a negative n cannot wrap to a huge index; n
  // = 3 on three elements reads index 2.
  if (n < 1 || static_cast<std::size_t>(n) > list.size()) return std::nullopt;
  return list[static_cast<std::size_t>(n) - 1];
}

std::optional<std::string> string_z_pozycji(const facts::Strings& list, int n) {
  return wybierz_element_z_listy(n, list);
}

facts::Strings sortuj(const facts::Strings& list) {
  // std::string compares its bytes as unsigned char, which is the order wanted; equal strings
  // are identical, so which sort keeps them in which order cannot be seen.
  facts::Strings sorted = list;
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

bool lista_str_int(const facts::Strings& texts, const facts::Ints& numbers) {
  // Equal lengths are checked first, so both lists are indexed in range. A text that does not read
  // as an integer compares unequal, as the tests show for "+1", "1x" and "".
  if (texts.size() != numbers.size()) return false;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (integer_from_text(texts[i]) != numbers[i]) return false;
  return true;
}

bool tworz_string1(FactTable<facts::Str>& tekst, const facts::Strings& items) {
  // An empty table fails before any append. Each item then goes in as the item and ", ", so the
  // text keeps a trailing separator, as in "3, 7, ".
  if (tekst.empty()) return false;
  for (const std::string& item : items) {
    const std::string_view pieces[] = {item, ", "};
    append_to_text(tekst, pieces);
  }
  return true;
}

std::string negacja(const std::string& name) {
  // Only a lower-case n is stripped, and the name "n" alone negates to the empty string.
  if (!name.empty() && name.front() == 'n') return name.substr(1);
  return "n" + name;
}

bool negacja(const std::string& a, const std::string& b) {
  const auto is_n_followed_by = [](const std::string& longer, const std::string& shorter) {
    // The length test also makes `longer` non-empty, so front() is safe to call.
    return longer.size() == shorter.size() + 1 && longer.front() == 'n' &&
           longer.compare(1, std::string::npos, shorter) == 0;
  };
  return is_n_followed_by(a, b) || is_n_followed_by(b, a);
}

facts::Strings neguj_liste(const facts::Strings& list) {
  facts::Strings negated;
  negated.reserve(list.size());
  for (auto it = list.rbegin(); it != list.rend(); ++it) negated.push_back(negacja(*it));
  return negated;
}

void kasowanie_dopytywalny(Session& s) {
  s.store.dopytywalny.clear();
  s.store.lista_warunkow_dopytywalnych.clear();
}

void pamietaj_liste_dopytywalnych(Session& s, const facts::Strings& askable) {
  // The list is sorted before it is stored and is added in front, so first() gives the newest list
  // while earlier ones stay.
  s.store.lista_warunkow_dopytywalnych.add_front(facts::StrList{sortuj(askable)});
}

void pamietaj_warunki_dopytywalne(Session& s, const facts::Strings& askable) {
  for (const std::string& name : askable) s.store.dopytywalny.add(facts::Str{name});
}

}  // namespace qorm::store
