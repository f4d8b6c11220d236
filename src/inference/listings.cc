// Listings of argument values and of the conditions of an applied rule.
#include "inference/listings.h"

#include "inference/chaining_state.h"
#include "inference/explanation_output.h"
#include "inference/model_arithmetic.h"
#include "store/real_reading.h"
#include "store/report.h"

namespace qorm::inference {
namespace {

// A name that reads as a number equal to its value: a literal that a model argument holds.
bool literal(const facts::zmienna_ustalona& v) {
  const std::optional<double> number = store::read_real(v.name);
  return number && *number == v.value;
}

// "    name=value" in the report, and the same as a step-dialog line.
bool list_value(Session& s, const std::string& name, double value) {
  if (!write_line(s, {"    ", name, "=", value})) return false;
  add_dialog_lines(s, {"    " + name + "=" + inference::sprv(value)});
  return true;
}

}  // namespace

void przedstawienie_zmiennych(Session& s) {
  const char* heading = "Following values of arguments have been determined:";
  const bool high = inference::high_detail(s);
  if (high) {
    s.dialogs.dane_str.clear();
    write_line(s, {heading});
    s.inference.zmienna_ustalona.walk([&](const facts::zmienna_ustalona& v) {
      if (!literal(v)) list_value(s, v.name, v.value);
    });
  }
  store::piszcr(s);
  if (high && s.dialogs.dane_str.contains([](const facts::Str& l) { return !l.value.empty(); })) {
    set_heading(s, heading);
    show_step_dialog(s);
    return;
  }
  store::piszcr(s);
}

void przedstawienie_zmiennych_pierwotnych(Session& s) {
  const char* heading = "The model base contains values of the following askable arguments:";
  store::pisz(s, heading);
  s.dialogs.dane_str.clear();
  set_heading(s, heading);
  store::piszcr(s);
  s.store.argument_known.walk(
      [&](const facts::argument_known& a) { list_value(s, a.name, a.value); });
  store::piszcr(s);
  show_step_dialog(s);
}

void pokazanie_listy_warunkow(Session& s, const std::vector<std::string>& conditions) {
  for (const std::string& condition : conditions) jest_ustalone(s, condition, "    " + condition);
}

void jest_ustalone(Session& s, const std::string& condition, const std::string& line) {
  const facts::wypadkowa_prbd* resultant = s.inference.wypadkowa_prbd.first_with(condition);
  if (resultant == nullptr) return;
  const double cf = resultant->cf;
  if (write(s, {"    ", condition, "(", cf, ")"}))
    add_dialog_lines(s, {line + "(" + inference::sprv(cf) + ")"});
}

double iloczyn_listy(const std::vector<double>& values) {
  double product = 1.0;
  for (double v : values) product *= v;
  return product;
}

}  // namespace qorm::inference
