// The texts of the relational model explanations as data: report lines and step-dialog lines with
// markers for the model's values, and the one writer of each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "explanation/session.h"

namespace qorm::explanation {

// One report line. Its text may hold markers, each replaced by a value: {N} the model's number,
// {G} its go-ahead condition, {A} {B} {C} its argument names, {O} its relation (the left one of
// an interval relation), {P} the right one of an interval relation, {K} its conclusion, {F} its
// CF, {1} {2} {3} the values of its arguments, {X} the negated conclusion. In the report each
// value is written as a piece of its own ({N} as an integer, {1} {2} {3} as reals); `ends` adds
// the line end.
struct ReportLine {
  const char* text = "";
  bool ends = true;
};
using ReportLines = std::vector<ReportLine>;

// Step-dialog lines, with the markers of a report line; the values are written as the step
// dialog shows them.
using DialogLines = std::vector<const char*>;

// What one explanation writes: its report lines, the report lines that name the negated
// conclusion (for the explanations that ask for its CF), and its dialog lines under their
// heading (for those that ask for the CF of a negated conclusion, the heading is the negated
// relation's and `heading` stays empty).
struct RelationalTexts {
  ReportLines report;
  ReportLines negated{};
  DialogLines dialog;
  const char* heading = "";
};

// The values the markers stand for.
struct Values {
  int no = 0;
  std::string go_ahead{};
  std::string a{}, b{}, c{};
  std::string op{}, right{};
  std::string conclusion{};
  std::string cf{};
  double v1 = 0, v2 = 0, v3 = 0;
  std::string negated{};
};

// The values of a basic model whose relation was tried on v1 and v2.
Values values_of(const facts::model_b& m, double v1, double v2);
// The values of an extended model whose interval relation was tried on v1, v2 and v3; nothing
// when its relation is no interval relation.
std::optional<Values> values_of(const facts::model_e& m, double v1, double v2, double v3);

// Writes the lines in order; fails at the first piece that cannot be written (no report text).
bool write(Session& s, const ReportLines& lines, const Values& values);

// The dialog lines with their markers replaced.
std::vector<std::string> fill(const DialogLines& lines, const Values& values);

// Writes the report lines of `texts` for the basic model, then shows its dialog lines under its
// heading; fails, without a dialog, when the report text cannot be written.
bool write_and_show(Session& s, const RelationalTexts& texts, const facts::model_b& m, double v1,
                    double v2);
// The same for the extended model; fails without output when its relation is no interval
// relation.
bool write_and_show(Session& s, const RelationalTexts& texts, const facts::model_e& m, double v1,
                    double v2, double v3);

}  // namespace qorm::explanation
