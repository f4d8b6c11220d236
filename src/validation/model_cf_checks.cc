// The CF tests of the models: 1 for arithmetic models, a name for relational ones.
#include "store/model_base.h"
#include "store/real_reading.h"
#include "validation/model_checks.h"
#include "validation/model_names.h"
#include "validation/report_lines.h"

namespace qorm::validation {
namespace {

// `kind` is "Arithmetical", "Linear" or "Polynomial".
bool test_cf_is_one(Session& s, const std::string& kind, int number, const std::string& cf) {
  // Passes any text that reads as the number 1, such as 1.0, +1, 1E0 or " 1 "; 0.99, -1, 1,0, X,
  // an empty text and NAN fail.
  if (store::reads_as(cf, 1)) return true;
  const std::string n = std::to_string(number);
  // The tests show these lines also joined, with no separator, into the report text.
  write_report_lines_open_end(
      s, {kind + " model " + n + " has faulty CF.", "Its CF should be instantiated to 1.",
          "Enter 'Uncertain Model Base',", "choose option 'Model Base editing', ",
          "load faulty model base and remove error."});
  s.port.note(kind + " model has faulty CF",
              kind + " model  " + n + " has faulty CF. " + "\nIts CF should be instantiated to 1." +
                  "\nEnter 'Uncertain Model Base'," + "\nchoose option 'Model Base editing'," +
                  "\nload faulty model base and remove error.");
  // Unloading empties the model tables, so later walks in the same run find nothing and no second
  // fault is reported.
  store::unload_model_base(s);
  // True on both paths; a fault shows only in the report and the unload.
  return true;
}

}  // namespace

bool testuj_cf_arytmetyczne(Session& s, int number, const std::string& cf) {
  return test_cf_is_one(s, "Arithmetical", number, cf);
}

bool testuj_cf_liniowe(Session& s, int number, const std::string& cf) {
  return test_cf_is_one(s, "Linear", number, cf);
}

bool testuj_cf_wielomianowe(Session& s, int number, const std::string& cf) {
  return test_cf_is_one(s, "Polynomial", number, cf);
}

bool testuj_cf_relacyjne(Session& s, int number, const std::string& cf) {
  // A relational CF passes only as a name: CF1, an empty text or blanks pass, while 1, 1E3, .5,
  // inf and NaN read as reals and 0,5 or a,b hold a comma.
  if (!store::read_real(cf) && cf.find(',') == std::string::npos) return true;
  const std::string n = std::to_string(number);
  write_report_lines_open_end(
      s, {"Relational model " + n + " has faulty CF.",
          "Its CF should be an uninstantiated uncertain string variable,",
          "to be instantiated in the course of chaining.", "Enter 'Uncertain Model Base',",
          "choose option 'Model Base editing', ", "load faulty model base and remove error."});
  s.port.note("Relational model with  faulty CF",
              "Relational model " + n + " has faulty CF." +
                  "\nIts CF should be an uninstantiated uncertain  " +
                  "\nstring variable, to be instantiated in the course \nof chaining.");
  store::unload_model_base(s);
  return true;
}

void testuj_cf_modeli_arytmetycznych_rozwinietych(Session& s) {
  s.store.model_e.walk([&](const facts::model_e& m) {
    if (in_list(m.op, kExtendedArithmetic)) testuj_cf_arytmetyczne(s, m.no, m.cf);
  });
}

void testuj_cf_modeli_arytmetycznych_elementarnych_1(Session& s) {
  s.store.model_b.walk([&](const facts::model_b& m) {
    // The unary CF test applies only when the second argument is exactly the text 0; sqrt with 1
    // or = with 0.0 is not selected.
    if (m.arg2 == "0" && in_list(m.op, kUnary)) testuj_cf_arytmetyczne(s, m.no, m.cf);
  });
}

void testuj_cf_modeli_arytmetycznych_elementarnych_2(Session& s) {
  s.store.model_b.walk([&](const facts::model_b& m) {
    // A^N with second argument 0 is picked by both this walk and the unary one, but the first
    // unload leaves nothing for this one, so it is reported once.
    if (in_list(m.op, kTwoArgument)) testuj_cf_arytmetyczne(s, m.no, m.cf);
  });
}

void testuj_cf_modeli_liniowych(Session& s) {
  s.store.model_lin.walk([&](const facts::model_lin& m) { testuj_cf_liniowe(s, m.no, m.cf); });
}

void testuj_cf_modeli_relacyjnych_elementarnych(Session& s) {
  s.store.model_b.walk([&](const facts::model_b& m) {
    // Models whose operation is in no list get no CF test here; the operation test reports them
    // later.
    if (in_list(m.op, kBasicRelations)) testuj_cf_relacyjne(s, m.no, m.cf);
  });
}

void testuj_cf_modeli_relacyjnych_rozwinietych(Session& s) {
  s.store.model_e.walk([&](const facts::model_e& m) {
    if (in_list(m.op, kIntervalRelations)) testuj_cf_relacyjne(s, m.no, m.cf);
  });
}

void testuj_cf_modeli_wielomianowych(Session& s) {
  s.store.model_poly.walk(
      [&](const facts::model_poly& m) { testuj_cf_wielomianowe(s, m.no, m.cf); });
}

}  // namespace qorm::validation
