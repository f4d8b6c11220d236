// The explanations of applied basic, extended, linear and polynomial arithmetic models.
#include "explanation/arithmetic_models.h"

#include <functional>

#include "explanation/formulas.h"
#include "inference/explanation_output.h"
#include "inference/model_arithmetic.h"
#include "inference/relations.h"
#include "store/real_reading.h"
#include "store/report.h"

namespace qorm::explanation {
namespace {

// A basic or extended model computes a number unless its operation is a relation.
bool computes(const std::string& op) {
  return !inference::is_basic_relation(op) && !inference::is_extended_relation(op);
}

bool reads_zero(const std::string& text) {
  const std::optional<double> value = store::read_real(text);
  return value && *value == 0.0;
}

// The texts in which the extended, linear and polynomial explanations differ. The report copy
// and the dialog copy differ in blanks, as users have always seen them.
struct Frame {
  const char* head;  // line 1, before the model number
  const char* dialog_head;
  const char* states;
  const char* dialog_states;
  const char* cf_line;
  const char* dialog_cf_line;
  const char* dialog_follows;
  const char* title;
};

const Frame kExtended = {
    "The extended arithmetical model ",
    "The extended arithmetical model ",
    "The model states: if the go_ahead condition",
    "The model states: if the go_ahead condition ",
    "is resolved, then with CF = 1",
    "is resolved, then with CF = 1 ",
    "It follows:",
    "Extended arithmetical model explanation",
};
const Frame kLinear = {
    "The linear model ",
    "The linear model ",
    "The model states: if the go_ahead condition",
    "The model states: if the go_ahead condition ",
    "is resolved, then with CF = 1",
    "is resolved, then with CF = 1",
    "It follows: ",
    "Linear model explanation",
};
const Frame kPolynomial = {
    "The polynomial model ",
    "The polynomial model  ",
    "The model states: if the go_ahead condition ",
    "The model states: if the go_ahead_condition",
    "is resolved, then with CF = 1",
    "is resolved, then with CF = 1 ",
    "It follows: ",
    "Polynomial model explanation",
};

// The explanation of an extended, linear or polynomial model: the frame's head, then the lines
// that `formula` writes and adds, then the value, and the step dialog.
bool explain(Session& s, const Frame& f, int no, const std::string& go_ahead,
             const std::string& result, double value, const std::function<bool()>& formula) {
  s.dialogs.dane_str.clear();
  if (!write_line(s, {f.head, no, " is resolved."}) || !write_line(s, {f.states}) ||
      !write_line(s, {"    ", go_ahead}) || !write_line(s, {f.cf_line}) ||
      !write_line(s, {"    ", result, " = "}))
    return false;
  add_dialog_lines(s, {f.dialog_head + std::to_string(no) + " is resolved.", f.dialog_states,
                       "    " + go_ahead, f.dialog_cf_line, "    " + result + " = "});
  if (!formula()) return false;
  if (!write_line(s, {"It follows that: "}) || !write_line(s, {"    ", result, " = ", value}) ||
      !store::piszcr(s))
    return false;
  add_dialog_lines(s, {f.dialog_follows, "    " + result + " = " + inference::sprv(value)});
  set_heading(s, f.title);
  show_step_dialog(s);
  return true;
}

// The explanation of a basic model, in the one-argument form ("y = sqrt  x") or the
// two-argument form ("y = x * z").
bool explain_basic(Session& s, const facts::model_b& m, double value, bool unary) {
  s.dialogs.dane_str.clear();
  if (!write_line(s, {"The basic arithmetical model ", m.no, " is resolved."}) ||
      !write_line(s, {unary ? "The model states: if the go_ahead condition "
                            : "The model states: if the go_ahead condition"}) ||
      !write_line(s, {"    ", m.go_ahead}) || !write_line(s, {"is resolved, then with CF = 1 "}) ||
      !write(s, {"    ", m.result, " = "}))
    return false;
  std::string formula;
  if (unary) {
    formula = testpisz(s, m.op) + " " + m.arg1;
    if (!write(s, {" ", m.arg1})) return false;
  } else {
    formula = m.arg1 + " " + m.op + " " + m.arg2;
    if (!write(s, {m.arg1, " ", m.op, " ", m.arg2})) return false;
  }
  if (!store::piszcr(s) || !write_line(s, {"It follows that: "}) ||
      !write_line(s, {"    ", m.result, " = ", value}) || !store::piszcr(s))
    return false;
  add_dialog_lines(s, {"The basic arithmetical model " + std::to_string(m.no) + " is resolved.",
                       "The model states: if the go_ahead condition", "    " + m.go_ahead,
                       "is resolved, then with CF = 1", "    " + m.result + " = " + formula,
                       "It follows that: ", "    " + m.result + " = " + inference::sprv(value)});
  set_heading(s, "Basic arithmetical model explanation");
  show_step_dialog(s);
  return true;
}

// The first model of `table` with this number and result that `test` accepts, copied, since
// the step dialog runs while the explanation holds it. Looked up among the models of the result,
// so that explaining a chain of models costs what the chain is long.
template <class Row, class Test>
std::optional<Row> find(const store::ModelTable<Row>& table, int no, const std::string& result,
                        Test test) {
  for (const Row& r : table.rows_with(result))
    if (r.no == no && test(r)) return r;
  return std::nullopt;
}

// A model of this number and result whose explanation is switched off.
template <class Row>
bool silent(const store::ModelTable<Row>& table, int no, const std::string& result) {
  return find(table, no, result, [](const Row& r) { return r.semaphore == 0; }).has_value();
}

// Display semaphore 1 and a CF text that reads as 1: the models an explanation shows.
template <class Row>
bool shown(const Row& r) {
  return r.semaphore == 1 && store::reads_as(r.cf, 1);
}

}  // namespace

bool wyjasnienie_model_matematyczny(Session& s, int no, const std::string& result, double value) {
  const auto& table = s.store.model_b;
  if (!store::piszcr(s)) return false;
  if (auto m = find(table, no, result, [](const facts::model_b& r) {
        return shown(r) && reads_zero(r.arg2) && computes(r.op);
      }))
    return explain_basic(s, *m, value, true);
  if (silent(table, no, result)) return true;
  if (!store::piszcr(s)) return false;
  if (auto m = find(table, no, result, [](const facts::model_b& r) {
        return shown(r) && !reads_zero(r.arg2) && computes(r.op);
      }))
    return explain_basic(s, *m, value, false);
  return silent(table, no, result);
}

bool wyjasnienie_model_matematyczny_2(Session& s, int no, const std::string& result, double value) {
  const auto& table = s.store.model_e;
  if (!store::piszcr(s)) return false;
  if (auto m = find(table, no, result,
                    [](const facts::model_e& r) { return shown(r) && computes(r.op); })) {
    return explain(s, kExtended, no, m->go_ahead, result, value,
                   [&] { return pisz_dzialania(s, m->op, m->args); });
  }
  return silent(table, no, result);
}

bool wyjasnienie_model_matematyczny_liniowy(Session& s, int no, const std::string& result,
                                            double value) {
  const auto& table = s.store.model_lin;
  if (auto m = find(table, no, result, shown<facts::model_lin>)) {
    return explain(s, kLinear, no, m->go_ahead, result, value,
                   [&] { return pisz_model_lin(s, m->coefficients, m->variables); });
  }
  return silent(table, no, result);
}

bool wyjasnienie_model_matematyczny_wielomianowy(Session& s, int no, const std::string& result,
                                                 double value) {
  const auto& table = s.store.model_poly;
  if (auto m = find(table, no, result, shown<facts::model_poly>)) {
    if (!store::piszcr(s)) return false;
    return explain(s, kPolynomial, no, m->go_ahead, result, value,
                   [&] { return pisz_model_poly(s, m->coefficients, m->variable, m->powers); });
  }
  return silent(table, no, result);
}

}  // namespace qorm::explanation
