// The record-window frame: how every record inspection window is built, how its buttons and its
// drop-down list of record numbers behave, and how it follows its size.
#pragma once

#include <vector>

#include "store/bases.h"
#include "ui/document_window.h"
#include "windows/layout.h"
#include "windows/session.h"

namespace qorm::windows {

// Ids the frame's windows share.
inline constexpr int kClose = 1;
inline constexpr int kHelp = 3;
inline constexpr int kRecordNumbers = 10183;

// One window of the frame; the opener keeps it alive as long as the program runs.
struct RecordWindow {
  ui::WindowSetup setup;
  // Creates the window's controls and fills those that describe the table as a whole; false
  // makes the create event fail, and what it made stays.
  bool (*create)(Session&, ui::WindowId) = nullptr;
  Layout (*layout)(int width, int height) = nullptr;
  // Writes the record numbered `number` into the record controls; false when the table has no
  // such record. Null for a window without the drop-down list of record numbers.
  bool (*show)(Session&, ui::WindowId, int number) = nullptr;
};

// Opens a window of the frame in the task window; returns once it exists. Several windows, of
// one kind too, may be open at once.
ui::WindowId open_record_window(Session& s, const RecordWindow& window);

// Creates `controls` in order.
void add_controls(Session& s, ui::WindowId id, const std::vector<ui::Control>& controls);

// The numbers of a table's records, in table order, repeats kept.
template <class Table>
facts::Ints record_numbers(const Table& table) {
  facts::Ints numbers;
  for (const auto& r : table.rows()) numbers.push_back(r.no);
  return numbers;
}

// The drop-down list of record numbers emptied and filled with `numbers` as decimal texts, in
// their order, none selected.
void fill_record_numbers(Session& s, ui::WindowId id, const facts::Ints& numbers);

// A list box emptied and filled with `entries`.
void fill_list(Session& s, ui::WindowId id, int list, const facts::Strings& entries);

}  // namespace qorm::windows
