// The report text and its writers.
#include "store/report.h"

#include <cstdio>

namespace qorm::store {

bool pisz(Session& s, const std::string& text) {
  s.port.pane_write(text);
  const facts::Str* report = s.store.tekst_raportu.first();
  if (report == nullptr) return false;
  if (text.empty()) return true;
  std::string grown;
  grown.reserve(report->value.size() + text.size());
  grown = report->value;
  grown += text;
  s.store.tekst_raportu.clear();
  s.store.tekst_raportu.add_front(facts::Str{std::move(grown)});
  return true;
}

bool piszint(Session& s, int value) { return pisz(s, std::to_string(value)); }

bool piszreal(Session& s, double value) { return pisz(s, real_text(value)); }

bool piszcr(Session& s) { return pisz(s, "\n"); }

void kasowanie_tekst_raportu(Session& s) {
  s.store.tekst_raportu.clear();
  s.store.tekst_raportu.add_front(facts::Str{});
}

std::string real_text(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10G", value);
  return buf;
}

std::vector<std::string> report_lines(const Session& s) {
  std::vector<std::string> lines;
  const facts::Str* report = s.store.tekst_raportu.first();
  if (report == nullptr) return lines;
  std::string line;
  for (char c : report->value) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace qorm::store
