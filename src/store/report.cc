// The report text, its writers and the saving of a report file.
#include "store/report.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_faults.h"
#include "platform/paths.h"
#include "store/section_binding.h"

namespace qorm::store {
namespace {

// The report text stays shorter than this many bytes; an append that would reach it fails.
constexpr std::uint64_t kReportLimit = 4294967295;

bool append_to_report(Session& s, std::span<const std::string_view> pieces) {
  const facts::Str* report = s.store.tekst_raportu.first();
  if (report == nullptr) return false;
  std::uint64_t length = report->value.size();
  for (std::string_view piece : pieces) length += piece.size();
  if (length >= kReportLimit) return false;
  return append_to_text(s.store.tekst_raportu, pieces);
}

// The elements through pisz, separated by ",".
bool write_separated(Session& s, const std::vector<std::string>& items) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if ((i > 0 && !pisz(s, ",")) || !pisz(s, items[i])) return false;
  return true;
}

}  // namespace

bool append_to_text(FactTable<facts::Str>& table, std::span<const std::string_view> pieces) {
  const facts::Str* first = table.first();
  if (first == nullptr) return false;
  // The table hands out its rows read-only, but a row is no const object. Growing the one text
  // in place, rather than copying it into a new fact, keeps each append proportional to the
  // piece instead of to the whole text.
  std::string& text = const_cast<facts::Str*>(first)->value;
  for (std::string_view piece : pieces) text.append(piece);
  if (table.size() > 1) table.remove_all([first](const facts::Str& row) { return &row != first; });
  return true;
}

bool lista_dla_raportu(Session& s, const std::vector<std::string>& pieces) {
  if (pieces.empty()) return true;
  const std::vector<std::string_view> views(pieces.begin(), pieces.end());
  return append_to_report(s, views);
}

bool pisz(Session& s, const std::string& text) {
  s.port.pane_write(text);
  const std::string_view piece[] = {text};
  return append_to_report(s, piece);
}

bool piszint(Session& s, int value) { return pisz(s, std::to_string(value)); }

bool piszreal(Session& s, double value) { return pisz(s, real_text(value)); }

bool piszcr(Session& s) { return pisz(s, "\n"); }

bool pisz_liste_dla_raportu_s(Session& s, const std::vector<std::string>& items) {
  if (items.empty()) return piszcr(s);
  return write_separated(s, items) && pisz(s, "]");
}

bool pisz_liste_dla_raportu_i(Session& s, const std::vector<std::string>& items) {
  return write_separated(s, items) && piszcr(s);
}

void kasowanie_tekst_raportu(Session& s) {
  s.store.tekst_raportu.clear();
  s.store.tekst_raportu.add_front(facts::Str{});
}

bool raport(Session& s) {
  s.port.pane_write(" Do you wish to save the report?  ");
  constexpr int kNo = 2;
  if (s.port.ask("Report of chaining/diagnosing", "Do you wish to save the report?",
                 {"&Yes", "&No"}) == kNo)
    return true;
  std::string name;
  // A report that could not be saved is asked for again, under another name, until it is saved
  // or the user cancels the file dialog.
  for (;;) {
    s.port.pane_write(" Declare name of report (*.RPT): ");
    name = s.port.file_save(
        {"*.RPT", {"Report Files (*.RPT)", "*.RPT"}, "Declare name of report (*.RPT"});
    if (name.empty()) return false;
    const std::optional<platform::FileError> error = save_section(report_section(s), name);
    if (!error) break;
    s.port.note("Attention error!", "Report " + name + " could not be saved: " + error->text +
                                        ".\n" + platform::save_advice(*error) +
                                        "\nThen save the report again, under this or another "
                                        "name.");
  }
  s.port.pane_write("\n Report " + name + " has been saved.\n");
  s.port.pane_write("\n\n");
  s.port.note("Attention!", "Report " + platform::file_name_part(name) + "  has been saved.");
  return true;
}

Section report_section(Session& s) {
  return make_section({bind("tekst_raportu", s.store.tekst_raportu)});
}

std::string real_text(double value) {
  // The conversion of standard formatted output, but free of the locale, which a desktop
  // toolkit may have set to one with a decimal comma.
  char buffer[64];
  char* end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10).ptr;
  std::string text(buffer, end);
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');  // "e", "inf", "nan"
  return text;
}

std::string_view report_text(const Session& s) {
  const facts::Str* report = s.store.tekst_raportu.first();
  return report == nullptr ? std::string_view() : std::string_view(report->value);
}

std::vector<std::string> report_lines(const Session& s) {
  std::vector<std::string> lines;
  const std::string_view text = report_text(s);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.emplace_back(text.substr(start, end - start));
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace qorm::store
