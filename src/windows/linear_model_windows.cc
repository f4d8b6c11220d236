// The linear-model and polynomial-model windows: their controls, what fills them, their frames.
#include "windows/controls.h"
#include "windows/layouts.h"
#include "windows/list_helpers.h"
#include "windows/model_counts.h"
#include "windows/model_windows.h"
#include "windows/record_window.h"

namespace qorm::windows {
namespace {

using ui::Align;

// Linear models.
constexpr CountFields kLinearCounts{10238, 10239, 10240, 10241};
// Ids of the two list controls, cleared on create and filled on show.
constexpr int kCoefficients = 10247;
constexpr int kVariables = 10248;

// Builds the control list once, into a function-local static, and returns it by reference to every
// window. The count block follows Close, Help and the heading, and the remaining controls come
// after it. These rectangles are the starting positions; linear_model_window_layout moves the
// controls on each size event.
const std::vector<ui::Control>& linear_controls() {
  static const std::vector<ui::Control> made = with_counts(
      {
          button(kClose, "&Close", {172, 275, 265, 299}),
          button(kHelp, "&Help", {321, 275, 414, 299}),
          label(10186, "LINEAR MODEL", Align::Centre, {46, 23, 182, 43}),
      },
      count_block(kLinearCounts, 308, 514, 22),
      {
          label(10242, "y=a1*x1+a2*x2+...+an*xn", Align::Centre, {46, 43, 220, 63}),
          label(10196, "Model number", Align::Right, {22, 82, 172, 102}),
          label(10197, "Go-ahead condition", Align::Right, {22, 104, 172, 124}),
          label(10198, "Value of :inear form", Align::Right, {22, 126, 172, 146}),
          field(10243, {176, 104, 559, 124}),
          field(10244, {176, 126, 559, 146}),
          field(10245, {178, 238, 218, 258}),
          label(10246, "Display semaphor", Align::Right, {24, 238, 174, 258}),
          list(kCoefficients, {34, 170, 258, 225}),
          list(kVariables, {303, 170, 547, 225}),
          group(10249, " List of coefficients ", {23, 153, 269, 234}),
          group(10250, " List of variables ", {289, 154, 561, 234}),
          group(10013, "", {12, 12, 573, 268}),
          drop_down(kRecordNumbers, {176, 82, 230, 264}),
      });
  return made;
}

// Writes the counts of all four kinds before checking the linear table, so the counts are shown
// even when it returns false because there are no linear models.
bool create_linear(Session& s, ui::WindowId id) {
  add_controls(s, id, linear_controls());
  write_model_counts(s, id, kLinearCounts);
  if (s.store.model_lin.empty()) return false;
  fill_record_numbers(s, id, record_numbers(s.store.model_lin));
  // Blanks the go-ahead, result and semaphore fields and empties both lists, so no model's data
  // shows until a number is chosen.
  for (int field : {10243, 10244, 10245}) s.port.set_text(id, field, "");
  s.port.list_clear(id, kCoefficients);
  s.port.list_clear(id, kVariables);
  return true;
}

// Takes the first linear model whose number matches. When none matches it returns false and leaves
// every field as it was. The semaphore is shown as decimal text.
bool show_linear(Session& s, ui::WindowId id, int number) {
  const facts::model_lin* m =
      s.store.model_lin.first([&](const facts::model_lin& m) { return m.no == number; });
  if (m == nullptr) return false;
  s.port.set_text(id, 10243, m->go_ahead);
  s.port.set_text(id, 10244, m->result);
  fill_list(s, id, kCoefficients, m->coefficients);
  fill_list(s, id, kVariables, m->variables);
  s.port.set_text(id, 10245, std::to_string(m->semaphore));
  return true;
}

// The descriptor open_record_window works from: the title, the starting rectangle, the maximized
// flag, and the functions that create the controls, place them on resize and show a chosen record.
const RecordWindow kLinearWindow{
    .setup = {.title = "Inspection of linear models",
              .rect = {100, 80, 686, 396},
              .maximized = true},
    .create = create_linear,
    .layout = linear_model_window_layout,
    .show = show_linear,
};

// Polynomial models.
constexpr CountFields kPolynomialCounts{10191, 10192, 10193, 10194};
constexpr int kPolynomialCoefficients = 10201;
constexpr int kPowers = 10202;

// Same pattern as the linear window, with a fourth field for the variable's value and a list of
// powers instead of variables.
const std::vector<ui::Control>& polynomial_controls() {
  static const std::vector<ui::Control> made = with_counts(
      {
          button(kClose, "&Close", {169, 288, 271, 310}),
          button(kHelp, "&Help", {311, 286, 413, 308}),
          label(10186, "POLYNOMIAL MODEL", Align::Centre, {52, 23, 222, 43}),
      },
      count_block(kPolynomialCounts, 307, 513, 18),
      {
          label(10195, "y=a0+a1*x+a2*x^2+...+an*x^n", Align::Centre, {52, 43, 248, 63}),
          label(10196, "Model number", Align::Right, {21, 78, 171, 98}),
          label(10197, "Go-ahead condition", Align::Right, {21, 100, 171, 120}),
          label(10198, "Polynomial value", Align::Right, {21, 122, 171, 142}),
          field(10199, {175, 100, 558, 120}),
          field(10200, {175, 122, 558, 142}),
          list(kPolynomialCoefficients, {39, 180, 271, 250}),
          list(kPowers, {306, 180, 538, 250}),
          field(10203, {175, 260, 215, 280}),
          label(10204, "Display semaphor", Align::Right, {21, 260, 171, 280}),
          label(10205, "Value of variable", Align::Right, {21, 144, 171, 164}),
          field(10206, {175, 144, 558, 164}),
          group(10207, " List of coefficients ", {26, 165, 282, 258}),
          group(10208, " List of powers ", {294, 164, 550, 257}),
          group(10209, "", {9, 9, 572, 283}),
          drop_down(kRecordNumbers, {175, 78, 227, 255}),
      });
  return made;
}

// Blanks the go-ahead, value, semaphore and variable-value fields along with both lists.
bool create_polynomial(Session& s, ui::WindowId id) {
  add_controls(s, id, polynomial_controls());
  write_model_counts(s, id, kPolynomialCounts);
  if (s.store.model_poly.empty()) return false;
  fill_record_numbers(s, id, record_numbers(s.store.model_poly));
  for (int field : {10199, 10200, 10203, 10206}) s.port.set_text(id, field, "");
  s.port.list_clear(id, kPolynomialCoefficients);
  s.port.list_clear(id, kPowers);
  return true;
}

bool show_polynomial(Session& s, ui::WindowId id, int number) {
  const facts::model_poly* m =
      s.store.model_poly.first([&](const facts::model_poly& m) { return m.no == number; });
  if (m == nullptr) return false;
  s.port.set_text(id, 10199, m->go_ahead);
  s.port.set_text(id, 10200, m->result);
  // Field 10206 holds the model's variable, labelled by 10205.
  s.port.set_text(id, 10206, m->variable);
  fill_list(s, id, kPolynomialCoefficients, m->coefficients);
  // The powers are integers, so they are turned into their decimal texts before they go into the
  // list.
  fill_list(s, id, kPowers, zmien_na_stringa(m->powers));
  s.port.set_text(id, 10203, std::to_string(m->semaphore));
  return true;
}

const RecordWindow kPolynomialWindow{
    .setup = {.title = "Inspection of polynomial models",
              .rect = {100, 80, 683, 404},
              .maximized = true},
    .create = create_polynomial,
    .layout = polynomial_model_window_layout,
    .show = show_polynomial,
};

}  // namespace

// Opens the linear window through its descriptor and returns the window id that open_record_window
// gives.
ui::WindowId win_przeglad_modeli_liniowych_Create(Session& s) {
  return open_record_window(s, kLinearWindow);
}

ui::WindowId win_przeglad_modeli_wielomianowych_Create(Session& s) {
  return open_record_window(s, kPolynomialWindow);
}

}  // namespace qorm::windows
