// The tests of model operation and relation names and of the list lengths of linear and
// polynomial models, and the eleven model checks in the order of the model-base load.
#include "store/model_base.h"
#include "validation/model_checks.h"
#include "validation/model_names.h"

namespace qorm::validation {
namespace {

// Reports a faulty model in the message window and a note, and unloads the model base. True:
// a check succeeds after reporting its fault.
bool reject(Session& s, const std::string& pane, const std::string& title,
            const std::string& note) {
  s.port.pane_write(pane);
  s.port.note(title, note);
  store::unload_model_base(s);
  return true;
}

std::string faulty_operation_pane(const std::string& operation, const std::string& n) {
  return "Faulty operation/relation " + operation + " for model " + n + ".\n" +
         "Enter 'Uncertain Model Base',\n" + "choose option 'Model Base Editing', \n" +
         "load faulty model base and remove error.\n";
}

// The linear and the polynomial report differ beyond the model's kind (the base named, the
// note's title and its spacing), so each keeps its own text.
bool test_linear_lists(Session& s, const facts::model_lin& m) {
  if (m.coefficients.size() == m.variables.size()) return true;
  const std::string n = std::to_string(m.no);
  return reject(
      s,
      "The linear model " + n + " has list of coefficients and list of variables\n" +
          "of different length.\n" + "Enter 'Uncertain Model Base',\n" +
          "choose option 'Model Base Editing', \n" + "load faulty model base and remove error.\n",
      "Lists of different length",
      "The linear model " + n + "\nhas list of coefficients and list of variables" +
          "\nof different length. Enter 'Model Base'," + "\nchoose option 'Model Base Editing'," +
          "\nload faulty model base and remove error.");
}

bool test_polynomial_lists(Session& s, const facts::model_poly& m) {
  if (m.coefficients.size() == m.powers.size()) return true;
  const std::string n = std::to_string(m.no);
  return reject(
      s,
      "The polynomial model " + n + " has list of coefficients and list of powers\n" +
          "of different length.\n" + "Enter 'Model Base',\n" +
          "choose option 'Model Base Editing', \n" + "load faulty model base and remove error.\n",
      "Attention error!",
      "The polynomial model " + n + "\nhas list of coefficients and list of powers" +
          "\nof different length. Enter 'Model Base'," + "\nchoose option 'Model Base Editing', " +
          "\nload faulty model base and remove error.");
}

}  // namespace

// The two operation notes differ in their line breaks and spacing.
bool testuj_operacje_relacje_elementarne(Session& s, int number, const std::string& operation) {
  if (in_list(operation, kBasicOperations)) return true;
  const std::string n = std::to_string(number);
  return reject(s, faulty_operation_pane(operation, n), "Faulty operation/relation",
                "Faulty operation/relation " + operation + "\nfor model " + n +
                    ".\n\nEnter 'Uncertain Model Base', choose option" +
                    "\n'Model Base Editing', load faulty model base" + "\nand remove error.");
}

bool testuj_operacje_relacje_rozwiniete(Session& s, int number, const std::string& operation) {
  if (in_list(operation, kExtendedOperations)) return true;
  const std::string n = std::to_string(number);
  return reject(s, faulty_operation_pane(operation, n), "Faulty operation/relation",
                "Faulty operation/relation " + operation + "\nfor model " + n +
                    ".\nEnter 'Uncertain Model Base', choose option" +
                    "\n'Model Base Editing',load faulty model base" + "\nand remove error.");
}

bool testuj_modele_liniowe(Session& s, int number) {
  const facts::model_lin* m =
      s.store.model_lin.first([&](const facts::model_lin& r) { return r.no == number; });
  return m == nullptr || test_linear_lists(s, *m);
}

bool testuj_modele_wielomianowe(Session& s, int number) {
  const facts::model_poly* m =
      s.store.model_poly.first([&](const facts::model_poly& r) { return r.no == number; });
  return m == nullptr || test_polynomial_lists(s, *m);
}

void testuj_operacje_relacje_modeli_elementarnych(Session& s) {
  s.store.model_b.walk(
      [&](const facts::model_b& m) { testuj_operacje_relacje_elementarne(s, m.no, m.op); });
}

void testuj_operacje_relacje_modeli_rozwinietych(Session& s) {
  s.store.model_e.walk(
      [&](const facts::model_e& m) { testuj_operacje_relacje_rozwiniete(s, m.no, m.op); });
}

void testuj_listy_modeli_liniowych(Session& s) {
  // Model numbers are unique by now, so the model visited is the model of its number.
  s.store.model_lin.walk([&](const facts::model_lin& m) { test_linear_lists(s, m); });
}

void testuj_listy_modeli_wielomianowych(Session& s) {
  s.store.model_poly.walk([&](const facts::model_poly& m) { test_polynomial_lists(s, m); });
}

void check_model_forms(Session& s) {
  testuj_cf_modeli_arytmetycznych_rozwinietych(s);
  testuj_cf_modeli_arytmetycznych_elementarnych_1(s);
  testuj_cf_modeli_arytmetycznych_elementarnych_2(s);
  testuj_cf_modeli_liniowych(s);
  testuj_cf_modeli_relacyjnych_elementarnych(s);
  testuj_cf_modeli_relacyjnych_rozwinietych(s);
  testuj_cf_modeli_wielomianowych(s);
  testuj_operacje_relacje_modeli_elementarnych(s);
  testuj_operacje_relacje_modeli_rozwinietych(s);
  testuj_listy_modeli_liniowych(s);
  testuj_listy_modeli_wielomianowych(s);
}

}  // namespace qorm::validation
