// The dialog "Pick a rule for flattening": the rule lines offered, the rule number taken.
#include "dialogs/flattening_dialog.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "dialogs/help.h"
#include "store/kb_name.h"
#include "ui/ids.h"

namespace qorm::dialogs {
namespace {

unsigned char folded(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

bool list_box_less(const std::string& a, const std::string& b) {
  const auto less_folded = [](char x, char y) { return folded(x) < folded(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less_folded))
    return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less_folded))
    return false;
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

// The rule number that leads a rule line; nullopt when the line does not start with one.
std::optional<long long> leading_number(const std::string& line) {
  long long number = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), number);
  if (ec != std::errc() || end == line.data()) return std::nullopt;
  return number;
}

bool rule_line_less(const std::string& a, const std::string& b) {
  const std::optional<long long> x = leading_number(a);
  const std::optional<long long> y = leading_number(b);
  if (x && y && *x != *y) return *x < *y;
  if (x.has_value() != y.has_value()) return x.has_value();
  return list_box_less(a, b);
}

}  // namespace

void sort_rule_lines(std::vector<std::string>& entries) {
  std::stable_sort(entries.begin(), entries.end(), rule_line_less);
}

void dlg_wybor_reguly_do_splaszczenia_Create(Session& s, std::vector<std::string> lines) {
  s.dialogs.tok.clear();
  sort_rule_lines(lines);
  const ui::Answer<int> answer =
      s.port.pick_one({.resource = ui::dialog::kPickARuleForFlattening,
                       .title = "Pick a rule for flattening",
                       .prompt = "Rule number              Rule conclusion",
                       .items = lines,
                       .help = [&s] { show_guide(s, kFlatteningTopic); }});
  if (answer.closed != ui::Closed::Ok || answer.value < 1 ||
      answer.value > static_cast<int>(lines.size()))
    return;
  const std::optional<store::Token> token = store::first_token(lines[answer.value - 1]);
  if (token) s.dialogs.tok.add({token->token});
}

}  // namespace qorm::dialogs
