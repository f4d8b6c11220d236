// The list operations of the joint redundancy search: the conditions common to a group of
// flattened lists, what is left of each list without them, and the test that what is left uses
// up one constraint. They work on lists of condition names or of their ids alike.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <vector>

namespace qorm::constraints {

template <class T>
using Lists = std::vector<std::vector<T>>;

// `iloczyn_mnogosciowy`: the elements of the first list, in its order and with its repeats,
// that occur in every other list; nothing for no list.
template <class T>
std::optional<std::vector<T>> iloczyn_mnogosciowy(const Lists<T>& lists) {
  if (lists.empty()) return std::nullopt;
  std::vector<T> common = lists.front();
  for (std::size_t i = 1; i < lists.size() && !common.empty(); ++i) {
    const std::vector<T>& next = lists[i];
    std::erase_if(common,
                  [&](const T& x) { return std::find(next.begin(), next.end(), x) == next.end(); });
  }
  return common;
}

// `nietrywialna`: no list is empty.
template <class T>
bool nietrywialna(const Lists<T>& lists) {
  return std::none_of(lists.begin(), lists.end(), [](const auto& l) { return l.empty(); });
}

// `roznica_mnogosciowa`: each list without every occurrence of every element of `common`, the
// last list's first.
template <class T>
Lists<T> roznica_mnogosciowa(const Lists<T>& lists, const std::vector<T>& common) {
  Lists<T> out;
  out.reserve(lists.size());
  for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
    std::vector<T>& rest = out.emplace_back(*it);
    std::erase_if(rest, [&](const T& x) {
      return std::find(common.begin(), common.end(), x) != common.end();
    });
  }
  return out;
}

// `redukuj_lista`: the lists without each one that equals a later one as a multiset (the same
// elements the same number of times, in any order), the others in their order.
template <class T>
Lists<T> redukuj_lista(const Lists<T>& lists) {
  std::set<std::vector<T>> later;
  std::vector<bool> keep(lists.size());
  for (std::size_t i = lists.size(); i-- > 0;) {
    std::vector<T> sorted = lists[i];
    std::sort(sorted.begin(), sorted.end());
    keep[i] = later.insert(std::move(sorted)).second;
  }
  Lists<T> out;
  for (std::size_t i = 0; i < lists.size(); ++i)
    if (keep[i]) out.push_back(lists[i]);
  return out;
}

// `przeciwne_2`: the lists, from the first, are single members of `members` that use it up, one
// occurrence each; the lists after those are not looked at.
template <class T>
bool przeciwne_2(const Lists<T>& lists, std::vector<T> members) {
  for (const std::vector<T>& list : lists) {
    if (members.empty()) return true;
    if (list.size() != 1) return false;
    const auto it = std::find(members.begin(), members.end(), list.front());
    if (it == members.end()) return false;
    members.erase(it);
  }
  return members.empty();
}

// The group test: once the conditions common to all `lists` are taken away, and of equal
// remainders only the last kept, no remainder is empty and the leading ones use up the
// conditions of one of `constraints` (the lists of the constraints of one number, in base
// order).
template <class T>
bool group_passes(const Lists<T>& lists, const Lists<T>& constraints) {
  const std::optional<std::vector<T>> common = iloczyn_mnogosciowy(lists);
  if (!common) return false;
  const Lists<T> reduced = redukuj_lista(roznica_mnogosciowa(lists, *common));
  if (!nietrywialna(reduced)) return false;
  return std::any_of(constraints.begin(), constraints.end(),
                     [&](const std::vector<T>& members) { return przeciwne_2(reduced, members); });
}

}  // namespace qorm::constraints
