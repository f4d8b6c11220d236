// The writers of the relational explanation texts: report pieces and step-dialog lines.
#include "explanation/relational_texts.h"

#include "inference/explanation_output.h"
#include "inference/model_arithmetic.h"
#include "inference/relations.h"
#include "store/report.h"

namespace qorm::explanation {
namespace {

// The text a string marker stands for; nullptr for {N}, {1}, {2}, {3} and unknown markers.
const std::string* text_of(char marker, const Values& v) {
  // 'N' and the digit markers return nullptr, so callers treat them as numbers. {N} is handled
  // before this is called.
  switch (marker) {
    case 'G':
      return &v.go_ahead;
    case 'A':
      return &v.a;
    case 'B':
      return &v.b;
    case 'C':
      return &v.c;
    case 'O':
      return &v.op;
    case 'P':
      return &v.right;
    case 'K':
      return &v.conclusion;
    case 'F':
      return &v.cf;
    case 'X':
      return &v.negated;
    default:
      return nullptr;
  }
}

// The value of a number marker ({1}, {2}, {3}).
double value_of(char marker, const Values& v) {
  // Any marker other than '1' or '2' gives v3, so a marker letter unknown to text_of is written as
  // v3.
  return marker == '1' ? v.v1 : marker == '2' ? v.v2 : v.v3;
}

// A marker is exactly three characters, '{', one character and '}'. The check on at[1] comes
// first, so at[2] is never read past the terminator of a text ending in "{".
bool is_marker(const char* at) { return at[0] == '{' && at[1] != '\0' && at[2] == '}'; }

// Calls `literal` with each run of text between markers and `marker` with each marker's letter.
template <class Literal, class Marker>
bool walk(const char* text, Literal literal, Marker marker) {
  // Literal characters gather in `run` and are flushed before each marker, which keeps the order.
  // "model {N} holds" gives "model ", then 'N', then " holds".
  std::string run;
  for (const char* at = text; *at != '\0'; ++at) {
    if (!is_marker(at)) {
      run += *at;
      continue;
    }
    // An empty run, such as between two adjacent markers, is never passed on. The first callback
    // that returns false ends the walk with false.
    if ((!run.empty() && !literal(run)) || !marker(at[1])) return false;
    run.clear();
    // Skips the marker letter and '}'; the loop's ++at then moves past them.
    at += 2;
  }
  return run.empty() || literal(run);
}

}  // namespace

// A basic model has no third argument, right-hand relation or negated conclusion, so c, right and
// negated stay empty and v3 stays 0.
Values values_of(const facts::model_b& m, double v1, double v2) {
  return {.no = m.no,
          .go_ahead = m.go_ahead,
          .a = m.arg1,
          .b = m.arg2,
          .op = m.op,
          .conclusion = m.result,
          .cf = m.cf,
          .v1 = v1,
          .v2 = v2};
}

std::optional<Values> values_of(const facts::model_e& m, double v1, double v2, double v3) {
  // The interval relation is split into its two sides. "<=,<" gives op "<=" and right "<".
  const std::optional<inference::RelationParts> sides = inference::wyznacz_parametry_relacji(m.op);
  if (!sides) return std::nullopt;
  return Values{.no = m.no,
                .go_ahead = m.go_ahead,
                .a = m.args[0],
                .b = m.args[1],
                .c = m.args[2],
                .op = sides->left,
                .right = sides->right,
                .conclusion = m.result,
                .cf = m.cf,
                .v1 = v1,
                .v2 = v2,
                .v3 = v3};
}

// Every piece is written separately: literals and string markers through pisz, {N} through
// piszint, and numbers through piszreal. A line with ends false gets no line end, so the next line
// continues it.
bool write(Session& s, const ReportLines& lines, const Values& values) {
  for (const ReportLine& line : lines) {
    const bool written = walk(
        line.text, [&](const std::string& run) { return store::pisz(s, run); },
        [&](char marker) {
          if (marker == 'N') return store::piszint(s, values.no);
          if (const std::string* text = text_of(marker, values)) return store::pisz(s, *text);
          return store::piszreal(s, value_of(marker, values));
        });
    if (!written || (line.ends && !store::piszcr(s))) return false;
  }
  return true;
}

// The result of walk is ignored because both callbacks always return true. The number comes from
// to_string, and reals come from sprv, as the step dialog formats them.
std::vector<std::string> fill(const DialogLines& lines, const Values& values) {
  std::vector<std::string> filled;
  for (const char* text : lines) {
    std::string line;
    walk(
        text,
        [&](const std::string& run) {
          line += run;
          return true;
        },
        [&](char marker) {
          if (marker == 'N') {
            line += std::to_string(values.no);
          } else if (const std::string* value = text_of(marker, values)) {
            line += *value;
          } else {
            line += inference::sprv(value_of(marker, values));
          }
          return true;
        });
    filled.push_back(std::move(line));
  }
  return filled;
}

namespace {

// The report is written first, so when it fails nothing reaches the dialog. The dialog lines are
// then appended to dane_str before the heading is set and the dialog is shown.
bool write_and_show(Session& s, const RelationalTexts& texts, const Values& values) {
  if (!write(s, texts.report, values)) return false;
  for (std::string& line : fill(texts.dialog, values))
    s.dialogs.dane_str.add(facts::Str{std::move(line)});
  inference::add_heading(s, texts.heading);
  inference::show_step_dialog(s);
  return true;
}

}  // namespace

bool write_and_show(Session& s, const RelationalTexts& texts, const facts::model_b& m, double v1,
                    double v2) {
  return write_and_show(s, texts, values_of(m, v1, v2));
}

bool write_and_show(Session& s, const RelationalTexts& texts, const facts::model_e& m, double v1,
                    double v2, double v3) {
  const std::optional<Values> values = values_of(m, v1, v2, v3);
  // With no values the report write is never attempted and nothing is written.
  return values && write_and_show(s, texts, *values);
}

}  // namespace qorm::explanation
