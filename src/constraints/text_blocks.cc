// Writing the texts of the joint diagnosis: markers replaced, each line to its channel.
#include "constraints/text_blocks.h"

#include <string_view>

#include "store/list_text.h"
#include "store/lists.h"
#include "store/report.h"
#include "verification/diagnosis_text.h"

namespace qorm::constraints {
namespace {

// Stand in for a list pointer in `Values` that is null, so a missing {F}, {M} or {U} list is
// written as an empty list rather than dereferenced.
const facts::Strings kNoStrings;
const facts::Ints kNoInts;

// The rules used as a note shows them, assembled in the text accumulator.
std::string used_text(Session& s, const facts::Ints& used) {
  // The session's text accumulator is cleared before `start_tekst`, so numbers from an earlier use
  // of it cannot run into this one.
  s.verification.tekst.clear();
  verification::start_tekst(s);
  store::tworz_string1(s.verification.tekst, verification::lista_str_int(used));
  return verification::tekst(s);
}

// The scalar value of `marker`; false for a list marker or a text that is no marker.
bool scalar(char marker, const Values& v, std::string& out) {
  switch (marker) {
    case 'R':
      out = v.rule_base;
      return true;
    case 'C':
      out = v.constraint_base;
      return true;
    case 'T':
      out = v.type;
      return true;
    case 'N':
      out = std::to_string(v.rule);
      return true;
    case 'K':
      out = v.conclusion;
      return true;
    case 'Q':
      out = std::to_string(v.constraint);
      return true;
    default:
      return false;
  }
}

// `at + 2 < size` keeps `text[at + 2]` in range: in "{N}" the marker at 0 passes because 2 < 3. A
// "{" in the last two places, or an unknown letter such as "{X}", is copied as plain text.
bool is_marker(std::string_view text, std::size_t at) {
  return at + 2 < text.size() && text[at] == '{' && text[at + 2] == '}' &&
         std::string_view("RCTNKQFMU").find(text[at + 1]) != std::string_view::npos;
}

const facts::Strings& strings(const facts::Strings* list) { return list ? *list : kNoStrings; }

// Writes one line through the report text: scalar markers as text, lists as the report lists
// them.
void write_line(Session& s, std::string_view text, const Values& v) {
  std::string piece;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!is_marker(text, at)) {
      piece += text[at];
      continue;
    }
    const char marker = text[at + 1];
    // Together with the loop's `++at`, this skips all three characters of the marker.
    at += 2;
    std::string value;
    if (scalar(marker, v, value)) {
      piece += value;
      continue;
    }
    // Text gathered so far is written before the list so that the line keeps its order, because
    // the list writers write to the report directly.
    if (!piece.empty()) store::pisz(s, piece);
    piece.clear();
    if (marker == 'U')
      store::pisz_liste_dla_raportu_i(s, verification::lista_str_int(v.used ? *v.used : kNoInts));
    else
      store::pisz_liste_dla_raportu_s(s, strings(marker == 'F' ? v.flat : v.members));
  }
  // No line end is added here; `write` adds it for kLine, so a kPart line can be continued by the
  // next line.
  if (!piece.empty()) store::pisz(s, piece);
}

}  // namespace

// Uses the same scan as `write_line` but builds one string: lists take their fact-file form
// through `list_text`, and {U} goes through `used_text`, which overwrites the session's text
// accumulator.
std::string fill(Session& s, const char* text, const Values& v) {
  const std::string_view t(text);
  std::string out;
  for (std::size_t at = 0; at < t.size(); ++at) {
    if (!is_marker(t, at)) {
      out += t[at];
      continue;
    }
    const char marker = t[at + 1];
    at += 2;
    std::string value;
    if (scalar(marker, v, value))
      out += value;
    else if (marker == 'U')
      out += used_text(s, v.used ? *v.used : kNoInts);
    else
      out += store::list_text(strings(marker == 'F' ? v.flat : v.members));
  }
  return out;
}

void write(Session& s, const Block& block, const Values& values) {
  for (const Line& line : block) {
    // Lines sent through the report text keep the report's list form, while lines for the message
    // window alone are filled first and so take the note's form.
    switch (line.channel) {
      case Channel::kLine:
        write_line(s, line.text, values);
        store::piszcr(s);
        break;
      case Channel::kPart:
        write_line(s, line.text, values);
        break;
      case Channel::kWindowLine:
        s.port.pane_write(fill(s, line.text, values) + "\n");
        break;
      case Channel::kWindowPart:
        s.port.pane_write(fill(s, line.text, values));
        break;
    }
  }
}

void show(Session& s, const Note& note, const Values& values) {
  // Title and text are filled separately, so a {U} in each rebuilds the accumulator twice.
  s.port.note(fill(s, note.title, values), fill(s, note.text, values));
}

}  // namespace qorm::constraints
