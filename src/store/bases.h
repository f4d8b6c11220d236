// The fact rows and tables of the seven bases of a knowledge base.
#pragma once

#include <string>
#include <vector>

#include "store/fact_table.h"

namespace qorm::facts {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Tables of one string: names, paths, marks and one-line texts.
struct Str {
  std::string value;
};
// Tables of one list of strings: the derived lists of conditions, arguments and conclusions.
struct StrList {
  Strings items;
};
// Tables of one integer: constraint numbers noted while the askables file is written, and the
// answers of dialogs.
struct Int {
  int value = 0;
};

// Rule base ("RU*.AUB").
struct rule {
  int no = 0;
  std::string conclusion;
  Strings conditions;
  int semaphore = 0;
  std::string cf;
};
struct fact {
  std::string name;
  std::string cf;
};
struct disjunctive_rule {
  std::string conclusion;
};

// Model base ("MO*.AUB").
struct model_b {
  int no = 0;
  std::string go_ahead;
  std::string result;
  std::string arg1;
  std::string op;
  std::string arg2;
  int semaphore = 0;
  std::string cf;
};
struct model_e {
  int no = 0;
  std::string go_ahead;
  std::string result;
  std::string op;
  Strings args;
  int semaphore = 0;
  std::string cf;
};
struct model_lin {
  int no = 0;
  std::string go_ahead;
  std::string result;
  Strings coefficients;
  Strings variables;
  int semaphore = 0;
  std::string cf;
};
struct model_poly {
  int no = 0;
  std::string go_ahead;
  std::string result;
  std::string variable;
  Strings coefficients;
  Ints powers;
  int semaphore = 0;
  std::string cf;
};
struct m_fact {
  std::string name;
  std::string cf;
};
struct argument_known {
  std::string name;
  double value = 0;
};
struct exclusive_models {
  Strings conditions;
};
// Working table of the model-base inconsistency test: an arithmetical model's number, result
// and arguments.
struct lista_argumentow_modelu_arytmetycznego {
  int no = 0;
  std::string result;
  Strings arguments;
};

// Exact ("EC*.AUB") and uncertain ("UC*.AUB") constraint bases.
struct constraint {
  int no = 0;
  Strings conditions;
};
using constraint_u = constraint;

// Advice, graphics and sound bases: a side file for the conclusion of rule or model `no`.
struct attachment {
  int no = 0;
  std::string file;
};
using advice = attachment;
using graphics = attachment;
using ngraphics = attachment;
using sounds = attachment;
using nsounds = attachment;

}  // namespace qorm::facts

namespace qorm::store {

// Whether a one-string table holds a fact equal to `value`: the verdict flags and marks.
inline bool holds(const FactTable<facts::Str>& table, const std::string& value) {
  return table.contains([&](const facts::Str& f) { return f.value == value; });
}

}  // namespace qorm::store
