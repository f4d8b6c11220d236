// The tests of model operation and relation names and of the list lengths of linear and
// polynomial models.
#include "validation/model_checks.h"

#include "store/model_base.h"
#include "validation/model_names.h"

namespace qorm::validation {
namespace {

void write_faulty_operation(Session& s, const std::string& operation, const std::string& n) {
  s.port.pane_write("Faulty operation/relation " + operation + " for model " + n + ".\n" +
                    "Enter 'Uncertain Model Base',\n" + "choose option 'Model Base Editing', \n" +
                    "load faulty model base and remove error.\n");
}

bool test_linear_lists(Session& s, const facts::model_lin& m) {
  if (m.coefficients.size() == m.variables.size()) return true;
  const std::string n = std::to_string(m.no);
  s.port.pane_write("The linear model " + n + " has list of coefficients and list of variables\n" +
                    "of different length.\n" + "Enter 'Uncertain Model Base',\n" +
                    "choose option 'Model Base Editing', \n" +
                    "load faulty model base and remove error.\n");
  s.port.note("Lists of different length",
              "The linear model " + n + "\nhas list of coefficients and list of variables" +
                  "\nof different length. Enter 'Model Base'," +
                  "\nchoose option 'Model Base Editing'," +
                  "\nload faulty model base and remove error.");
  store::unload_model_base(s);
  return true;
}

bool test_polynomial_lists(Session& s, const facts::model_poly& m) {
  if (m.coefficients.size() == m.powers.size()) return true;
  const std::string n = std::to_string(m.no);
  s.port.pane_write("The polynomial model " + n + " has list of coefficients and list of powers\n" +
                    "of different length.\n" + "Enter 'Model Base',\n" +
                    "choose option 'Model Base Editing', \n" +
                    "load faulty model base and remove error.\n");
  s.port.note("Attention error!",
              "The polynomial model " + n + "\nhas list of coefficients and list of powers" +
                  "\nof different length. Enter 'Model Base'," +
                  "\nchoose option 'Model Base Editing', " +
                  "\nload faulty model base and remove error.");
  store::unload_model_base(s);
  return true;
}

}  // namespace

bool testuj_operacje_relacje_elementarne(Session& s, int number, const std::string& operation) {
  if (in_list(operation, kBasicOperations)) return true;
  const std::string n = std::to_string(number);
  write_faulty_operation(s, operation, n);
  s.port.note("Faulty operation/relation",
              "Faulty operation/relation " + operation + "\nfor model " + n +
                  ".\n\nEnter 'Uncertain Model Base', choose option" +
                  "\n'Model Base Editing', load faulty model base" + "\nand remove error.");
  store::unload_model_base(s);
  return true;
}

bool testuj_operacje_relacje_rozwiniete(Session& s, int number, const std::string& operation) {
  if (in_list(operation, kExtendedOperations)) return true;
  const std::string n = std::to_string(number);
  write_faulty_operation(s, operation, n);
  s.port.note("Faulty operation/relation",
              "Faulty operation/relation " + operation + "\nfor model " + n +
                  ".\nEnter 'Uncertain Model Base', choose option" +
                  "\n'Model Base Editing',load faulty model base" + "\nand remove error.");
  store::unload_model_base(s);
  return true;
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

}  // namespace qorm::validation
