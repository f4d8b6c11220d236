// The formula lines of extended, linear and polynomial models, and the operator of a basic one.
#include "explanation/formulas.h"

#include "inference/explanation_output.h"
#include "store/askable_conditions.h"
#include "store/list_text.h"
#include "store/report.h"

namespace qorm::explanation {
namespace {

// The operations that name their whole argument list once.
bool is_list_operation(const std::string& op) { return op == "min_list" || op == "max_list"; }

}  // namespace

// "=" copies its argument, so nothing is written and "" returned. The caller's " x" then gives "y
// =  x". Any other operator is written with a blank and returned for the dialog line.
std::string testpisz(Session& s, const std::string& op) {
  if (op == "=") return "";
  write(s, {op, " "});
  return op + " ";
}

// Two or more arguments with an ordinary operation: each but the last is written followed by the
// operator, then the recursion writes the last alone. For example, a, b, c with "+" gives "a  +",
// "b  +", "c". A failed write stops before its dialog line is added.
bool pisz_dzialania(Session& s, const std::string& op, const std::vector<std::string>& arguments) {
  if (arguments.size() >= 2 && !is_list_operation(op)) {
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
      if (!write_line(s, {"      ", arguments[i], "  ", op})) return false;
      add_dialog_lines(s, {"       " + arguments[i] + "  " + op});
    }
    return pisz_dzialania(s, op, {arguments.back()});
  }
  if (arguments.size() == 1) {
    if (!write_line(s, {"      ", arguments[0]})) return false;
    add_dialog_lines(s, {"       " + arguments[0]});
    return true;
  }
  // Reached with zero or two or more arguments. An empty list with any other operation writes
  // nothing and fails.
  if (is_list_operation(op)) {
    if (!write(s, {"      ", op, "  "})) return false;
    store::pisz_liste(s, arguments);
    if (!store::piszcr(s)) return false;
    add_dialog_lines(s, {"       " + op + "  " + store::list_text(arguments)});
    return true;
  }
  return false;
}

bool pisz_model_lin(Session& s, const std::vector<std::string>& coefficients,
                    const std::vector<std::string>& variables) {
  // The loop stops at the shorter list, and "last" needs the final index of both. So lists of
  // different length fail after writing every common pair with " + ". For example, {2, 3} with
  // {x1} writes "2 * x1 + " and fails.
  for (std::size_t i = 0; i < coefficients.size() && i < variables.size(); ++i) {
    const bool last = i + 1 == coefficients.size() && i + 1 == variables.size();
    const std::string line =
        "      " + coefficients[i] + " * " + variables[i] + (last ? "" : " + ");
    if (!write_line(s, {"      ", coefficients[i], " * ", variables[i], last ? "" : " + "}))
      return false;
    add_dialog_lines(s, {line});
    if (last) return true;
  }
  return false;
}

bool pisz_model_poly(Session& s, const std::vector<std::string>& coefficients,
                     const std::string& variable, const std::vector<int>& powers) {
  // Same rule as the linear writer. The power is written as an integer after "^".
  for (std::size_t i = 0; i < coefficients.size() && i < powers.size(); ++i) {
    const bool last = i + 1 == coefficients.size() && i + 1 == powers.size();
    const std::string line = "      " + coefficients[i] + " * " + variable + "^" +
                             std::to_string(powers[i]) + (last ? "" : " + ");
    if (!write_line(
            s, {"      ", coefficients[i], " * ", variable, "^", powers[i], last ? "" : " + "}))
      return false;
    add_dialog_lines(s, {line});
    if (last) return true;
  }
  return false;
}

}  // namespace qorm::explanation
