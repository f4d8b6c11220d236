// Script: parsing of the answer lines of a scripted run.
#include "ui/scripted/script.h"

#include <charconv>
#include <sstream>

namespace qorm::ui {
namespace {

// Strips spaces, tabs and carriage returns from both ends, so a script saved with CRLF line ends
// parses the same; a line made only of these becomes "" and is then dropped as blank.
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

// from_chars takes no leading blanks or "+", and the end check rejects trailing text, so "3x" and
// "" give false; a number beyond int's range also gives false.
bool parse_int(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end;
}

Script Script::parse(const std::string& text) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  // The count rises for every physical line, blank and comment lines included, so `number` matches
  // the line in the file.
  for (int number = 1; std::getline(in, raw); ++number) {
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    ScriptLine l;
    l.number = number;
    l.text = line;
    // With no space, substr(0, npos) makes the whole line the verb and `rest` stays empty; a tab
    // does not split the verb.
    const auto space = line.find(' ');
    l.verb = line.substr(0, space);
    if (space != std::string::npos) l.rest = trim(line.substr(space + 1));
    script.lines_.push_back(l);
  }
  return script;
}

}  // namespace qorm::ui
