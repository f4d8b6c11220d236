// The texts of the joint diagnosis as data: lines with their channel, and the values their
// markers stand for, so that the exact and the uncertain twin share every verdict and report and
// differ only in their texts.
#pragma once

#include <string>
#include <vector>

#include "constraints/session.h"

namespace qorm::constraints {

// Where a line goes: through the report text (message window and report text) or to the message
// window alone; with or without a line end after it.
enum class Channel {
  kLine,
  kPart,
  kWindowLine,
  kWindowPart,
};

// One line of a block. Its text may hold markers, each replaced by a value: {R} the rule base's
// file name, {C} the constraint base's, {T} the type name, {N} a rule number, {K} a conclusion,
// {Q} a constraint number, {F} a flattened condition list, {M} a constraint's conditions, {U}
// the rules used. In a line through the report text {F} and {M} are written as the report lists
// them (elements separated by "," and closed by "]"), and {U} as the numbers separated by ","
// with the line end after them, so a line holding {U} is a kPart line; in a note and in the
// message window alone {F} and {M} take their fact-file form and {U} each number followed by
// ", ".
struct Line {
  Channel channel = Channel::kLine;
  const char* text = "";
};
using Block = std::vector<Line>;

struct Values {
  std::string rule_base{};
  std::string constraint_base{};
  std::string type{};
  int rule = 0;
  std::string conclusion{};
  int constraint = 0;
  const facts::Strings* flat = nullptr;
  const facts::Strings* members = nullptr;
  const facts::Ints* used = nullptr;
};

// A note's title and text, with markers as in a line.
struct Note {
  const char* title = "";
  const char* text = "";
};

// Writes the lines of `block` in order.
void write(Session& s, const Block& block, const Values& values);

// Shows `note` with its markers replaced.
void show(Session& s, const Note& note, const Values& values);

// `text` with its markers replaced as a note shows them.
std::string fill(Session& s, const char* text, const Values& values);

}  // namespace qorm::constraints
