// RowBlocks: the rows of a fact table, in blocks that grow with the table, added and dropped at
// either end.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace qorm {

// What a table needs of a double-ended queue, with fewer allocations: a table of a few rows takes
// a block of about a KiB, a large one blocks of 64 KiB, so that reading a rule base of a hundred
// thousand rules allocates a few hundred blocks rather than tens of thousands. Rows never move
// while rows are added at either end: a pointer to a row stays valid until that row is dropped.
//
// The rows added at the end are kept in one stack of blocks and those added at the front in
// another, growing the other way; dropping at one end takes from the bottom of the other stack
// once the own one is empty.
template <class T>
class RowBlocks {
 public:
  RowBlocks() = default;
  RowBlocks(const RowBlocks&) = delete;
  RowBlocks& operator=(const RowBlocks&) = delete;
  RowBlocks(RowBlocks&& other) noexcept { swap(other); }
  RowBlocks& operator=(RowBlocks&& other) noexcept {
    RowBlocks gone(std::move(other));
    swap(gone);
    return *this;
  }
  ~RowBlocks() { clear(); }

  void swap(RowBlocks& other) noexcept {
    std::swap(front_, other.front_);
    std::swap(back_, other.back_);
    std::swap(first_, other.first_);
  }

  std::size_t size() const { return front_.size() + back_.size(); }
  bool empty() const { return size() == 0; }

  T& operator[](std::size_t i) {
    const std::size_t in_front = front_.size();
    return i < in_front ? front_.at(front_.end - 1 - i) : back_.at(back_.begin + (i - in_front));
  }
  const T& operator[](std::size_t i) const { return const_cast<RowBlocks&>(*this)[i]; }
  // The first row, at once: tables look at it far more often than at any other.
  T& front() { return *first_; }
  const T& front() const { return *first_; }
  T& back() { return (*this)[size() - 1]; }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    const bool was_empty = empty();
    T& row = back_.push(std::forward<Args>(args)...);
    if (was_empty) first_ = &row;
    return row;
  }
  template <class... Args>
  T& emplace_front(Args&&... args) {
    T& row = front_.push(std::forward<Args>(args)...);
    first_ = &row;
    return row;
  }

  // The first row in order that `pred` accepts, or nullptr. Rows must not be added or dropped
  // while it looks.
  template <class Pred>
  T* find_if(Pred&& pred) {
    if (T* row = front_.find_down(pred)) return row;
    return back_.find_up(pred);
  }
  template <class Pred>
  const T* find_if(Pred&& pred) const {
    return const_cast<RowBlocks&>(*this).find_if([&](const T& row) { return pred(row); });
  }

  // Visits every row in order. Rows must not be added or dropped meanwhile.
  template <class Visit>
  void for_each(Visit&& visit) {
    find_if([&](T& row) {
      visit(row);
      return false;
    });
  }
  template <class Visit>
  void for_each(Visit&& visit) const {
    find_if([&](const T& row) {
      visit(row);
      return false;
    });
  }

  void pop_front() {
    if (front_.size() > 0)
      front_.pop_top();
    else
      back_.pop_bottom();
    first_ = empty() ? nullptr : &(*this)[0];
  }
  void pop_back() {
    if (back_.size() > 0)
      back_.pop_top();
    else
      front_.pop_bottom();
    if (empty()) first_ = nullptr;
  }

  // Drops the rows from position `n` on.
  void truncate(std::size_t n) {
    while (size() > n) pop_back();
  }

  // Drops every row and gives back every block.
  void clear() {
    front_.release();
    back_.release();
    first_ = nullptr;
  }

 private:
  // Block sizes in rows, powers of two: the first blocks double from about a KiB, the rest are
  // about 64 KiB (at least one row each).
  static constexpr std::size_t kFirstRows =
      std::max<std::size_t>(1, std::bit_floor(1024 / sizeof(T)));
  static constexpr std::size_t kLargeRows =
      std::max(kFirstRows, std::bit_floor(std::size_t{65536} / sizeof(T)));
  static constexpr int kFirstShift = std::countr_zero(kFirstRows);
  static constexpr int kLargeShift = std::countr_zero(kLargeRows);
  // Blocks 0 .. kGrowing - 1 grow (kFirstRows, kFirstRows, 2 kFirstRows, ...) and hold kLargeRows
  // rows together; every later block holds kLargeRows.
  static constexpr std::size_t kGrowing = kLargeShift - kFirstShift + 1;

  struct Place {
    std::size_t block;
    std::size_t offset;
  };
  static Place place(std::size_t j) {
    if (j >= kLargeRows) return {(j >> kLargeShift) + kGrowing - 1, j & (kLargeRows - 1)};
    const std::size_t block = static_cast<std::size_t>(std::bit_width(j >> kFirstShift));
    return {block, block == 0 ? j : j - (kFirstRows << (block - 1))};
  }
  static std::size_t rows_in(std::size_t block) {
    if (block >= kGrowing) return kLargeRows;
    return block == 0 ? kFirstRows : kFirstRows << (block - 1);
  }

  // One stack of blocks; its rows are at the places begin .. end - 1. Blocks wholly below
  // `begin` are given back as the bottom is dropped; the others are kept for the stack to grow
  // into again.
  struct Stack {
    std::vector<T*> blocks;
    std::size_t begin = 0;
    std::size_t end = 0;
    // The place `end` and the end of its block, while pushes fill that block; equal when they
    // must be found again.
    T* next = nullptr;
    T* limit = nullptr;

    std::size_t size() const { return end - begin; }
    T& at(std::size_t j) const {
      const Place p = place(j);
      return blocks[p.block][p.offset];
    }
    // The first row from the bottom up that `pred` accepts, or nullptr; a block at a time.
    template <class Pred>
    T* find_up(Pred& pred) const {
      for (std::size_t j = begin; j < end;) {
        const Place p = place(j);
        T* row = blocks[p.block] + p.offset;
        const std::size_t rows = std::min(rows_in(p.block) - p.offset, end - j);
        for (T* const last = row + rows; row != last; ++row)
          if (pred(*row)) return row;
        j += rows;
      }
      return nullptr;
    }
    // The same from the top down.
    template <class Pred>
    T* find_down(Pred& pred) const {
      for (std::size_t j = end; j > begin;) {
        const Place p = place(j - 1);
        T* const top = blocks[p.block] + p.offset;
        const std::size_t rows = std::min(p.offset + 1, j - begin);
        for (std::size_t k = 0; k < rows; ++k)
          if (pred(top[-static_cast<std::ptrdiff_t>(k)])) return top - k;
        j -= rows;
      }
      return nullptr;
    }

    template <class... Args>
    T& push(Args&&... args) {
      if (next == limit) seat_top();
      T* row = std::construct_at(next, std::forward<Args>(args)...);
      ++next;
      ++end;
      return *row;
    }
    void seat_top() {
      const Place p = place(end);
      if (p.block >= blocks.size()) blocks.resize(p.block + 1, nullptr);
      T*& block = blocks[p.block];
      if (block == nullptr) block = std::allocator<T>().allocate(rows_in(p.block));
      next = block + p.offset;
      limit = block + rows_in(p.block);
    }
    void pop_top() {
      --end;
      std::destroy_at(&at(end));
      next = limit = nullptr;
      if (begin == end) begin = end = 0;
    }
    void pop_bottom() {
      const Place p = place(begin);
      std::destroy_at(&blocks[p.block][p.offset]);
      ++begin;
      if (begin == end) {
        begin = end = 0;
        next = limit = nullptr;
      } else if (place(begin).block == p.block) {
        return;
      }
      give_back(p.block);
    }
    void give_back(std::size_t block) {
      std::allocator<T>().deallocate(blocks[block], rows_in(block));
      blocks[block] = nullptr;
    }
    void release() {
      if constexpr (!std::is_trivially_destructible_v<T>)
        for (std::size_t j = begin; j < end; ++j) std::destroy_at(&at(j));
      for (std::size_t b = 0; b < blocks.size(); ++b)
        if (blocks[b] != nullptr) give_back(b);
      blocks.clear();
      begin = end = 0;
      next = limit = nullptr;
    }
  };

 private:
  Stack front_;         // the rows added at the front, the frontmost on top
  Stack back_;          // the rows added at the end, the last on top
  T* first_ = nullptr;  // the first row; nullptr when there is none
};

}  // namespace qorm
