// The CF of a rule or relational model: from its CF text, or declared by the user.
#include "inference/rule_cf.h"

#include "inference/cf_dialog.h"
#include "inference/explanation_output.h"
#include "store/real_reading.h"

namespace qorm::inference {
namespace {

// Asks for the CF of `name` until the answer is a number from -1 to 1.
TypedCf ask_until_acceptable(Session& s, const std::string& name) {
  return ask_cf_until_accepted(
      s, name,
      [&] { inference::write_line(s, {"Declare a value for CF from the interval [-1,1]"}); },
      [&](const TypedCf& a) { return testuj_cf_warunku(s, name, a.value); });
}

}  // namespace

double wyznacz_cf(Session& s, const std::string& k, const std::string& t) {
  if (const std::optional<double> v = store::read_real(t); v && *v >= -1.0 && *v <= 1.0) return *v;
  const TypedCf answer = ask_until_acceptable(s, k);
  inference::write_line(s, {"   ", "CF(", k, ") = ", t, " = ", answer.text});
  return answer.value;
}

double wyznacz_cf_negatywne(Session& s, const std::string& n) {
  const TypedCf answer = ask_until_acceptable(s, n);
  inference::write_line(s, {"   ", "CF(", n, ") = ", answer.text});
  return answer.value;
}

}  // namespace qorm::inference
