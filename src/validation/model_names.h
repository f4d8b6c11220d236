// The operation and relation names that model evaluation knows, as the checks of a model base
// group them. Names compare byte for byte.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace qorm::validation {

// Operations of an extended arithmetic model.
inline constexpr std::array<std::string_view, 4> kExtendedArithmetic = {"+", "*", "max_list",
                                                                        "min_list"};
// Operations of a basic model that need no second argument (which is then written "0").
inline constexpr std::array<std::string_view, 14> kUnary = {
    "sqrt", "sin",   "cos",   "tan", "arctan", "log",        "ln",
    "exp",  "round", "trunc", "abs", "=",      "round_to_N", "A^N"};
// Operations of a basic model on both arguments.
inline constexpr std::array<std::string_view, 10> kTwoArgument = {"+",   "-",   "*",   "/", "div",
                                                                  "mod", "min", "max", "%", "A^N"};
// Relations of a basic relational model.
inline constexpr std::array<std::string_view, 7> kBasicRelations = {
    ">", "==", "<", ">=", "<=", "><", "<>"};
// Relations of an extended relational model: the lower bound, the tested value, the upper one.
inline constexpr std::array<std::string_view, 4> kIntervalRelations = {"<,<", "<=,<",
                                                                       "<,<=", "<=,<="};
// Every name a basic model may carry.
inline constexpr std::array<std::string_view, 30> kBasicOperations = {
    "+",      "-",   "*",  "/",   "div",   "mod",   "min",  "max", "%",          ">",
    "==",     "<",   ">=", "<=",  "><",    "<>",    "sqrt", "sin", "cos",        "tan",
    "arctan", "log", "ln", "exp", "round", "trunc", "abs",  "=",   "round_to_N", "A^N"};
// Every name an extended model may carry.
inline constexpr std::array<std::string_view, 8> kExtendedOperations = {
    "+", "*", "min_list", "max_list", "<,<", "<=,<", "<,<=", "<=,<="};

template <std::size_t N>
bool in_list(std::string_view name, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace qorm::validation
