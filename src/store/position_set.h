// PositionSet: a set of positions, visited in order, as bits.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qorm::store {

// For sets asked for the next position after a given one many times (the rules a pass of forward
// chaining tries, the places a verification walk has entered). A bit per position, and a bit per
// word of positions that has any set, make each change one store and each search a few words.
class PositionSet {
 public:
  static constexpr std::size_t kEnd = SIZE_MAX;

  void insert(std::size_t position) {
    const std::size_t word = position / 64;
    if (word >= words_.size()) {
      words_.resize(word + 1, 0);
      summary_.resize(word / 64 + 1, 0);
    }
    words_[word] |= bit(position);
    summary_[word / 64] |= bit(word);
  }

  void erase(std::size_t position) {
    const std::size_t word = position / 64;
    if (word >= words_.size()) return;
    words_[word] &= ~bit(position);
    if (words_[word] == 0) summary_[word / 64] &= ~bit(word);
  }

  bool contains(std::size_t position) const {
    const std::size_t word = position / 64;
    return word < words_.size() && (words_[word] & bit(position)) != 0;
  }

  // The first position at or after `from`, or kEnd.
  std::size_t next(std::size_t from) const {
    std::size_t word = from / 64;
    if (word >= words_.size()) return kEnd;
    if (const std::uint64_t here = words_[word] & (~std::uint64_t{0} << (from % 64)))
      return word * 64 + std::countr_zero(here);
    word = next_word(word + 1);
    return word == kEnd ? kEnd : word * 64 + std::countr_zero(words_[word]);
  }

 private:
  static std::uint64_t bit(std::size_t i) { return std::uint64_t{1} << (i % 64); }

  // The first word at or after `from` with a position in it, or kEnd.
  std::size_t next_word(std::size_t from) const {
    std::size_t group = from / 64;
    if (group >= summary_.size()) return kEnd;
    std::uint64_t bits = summary_[group] & (~std::uint64_t{0} << (from % 64));
    while (bits == 0) {
      if (++group == summary_.size()) return kEnd;
      bits = summary_[group];
    }
    return group * 64 + std::countr_zero(bits);
  }

  std::vector<std::uint64_t> words_;
  std::vector<std::uint64_t> summary_;  // bit w: words_[w] holds a position
};

}  // namespace qorm::store
