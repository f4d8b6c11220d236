// Tautological basic models.
#include "validation/tautological_models.h"

#include "store/real_reading.h"
#include "validation/advice_question.h"

namespace qorm::validation {
namespace {

// Records the basic models whose second argument reads as `neutral` and whose operation is one
// of `operations`, in table order.
void find(Session& s, double neutral, std::initializer_list<std::string_view> operations) {
  // Only basic models are walked here. Every other model table is ignored.
  s.store.model_b.walk([&](const facts::model_b& m) {
    // The neutral value is 0 for "=", "+" and "-", and 1 for "*" and "/". In the tests, "0.0",
    // "-0" and " 0 " all read as 0.
    if (!store::reads_as(m.arg2, neutral)) return;
    // A model with a neutral second argument but another operation is not recorded, for example
    // "*" with 0 or ">" with 0.
    for (std::string_view op : operations)
      if (m.op == op) testuj_taut(s, m.no, m.result, m.arg1);
  });
}

// Shows the recorded models one by one; false when the user declines to see the next one.
bool show_tautological_models(Session& s) {
  // A No in any box ends the listing, so the caller skips the closing advice.
  for (const facts::model_tautologiczny& m : s.validation.model_tautologiczny.rows()) {
    const std::string n = std::to_string(m.no);
    s.port.pane_write("Model " + n + " is a tautology:  it replaces the variable: '" + m.argument +
                      "'\n" + "with another variable: '" + m.result + "'\n");
    if (!answered_yes(s, "Tautological Model",
                      "Model " + n + " is a tautology:  it replaces the variable: " + "\n     '" +
                          m.argument + "'" + "\nwith another variable:" + "\n     '" + m.result +
                          "'" + "\n\nDo you wish to see the next tautological model?"))
      return false;
  }
  return true;
}

}  // namespace

// The model is left out when its first argument reads as a real, such as "5", " 2 " or "inf". The
// result is true either way.
bool testuj_taut(Session& s, int number, const std::string& result, const std::string& argument) {
  if (!store::read_real(argument)) s.validation.model_tautologiczny.add({number, result, argument});
  return true;
}

void wykrywanie_modeli_tautologicznych(Session& s) {
  // The additive pass runs first, so its models are recorded and listed ahead of the
  // multiplicative ones whatever their table order. For example, model 7 ("+ 0") comes before
  // model 3 ("* 1").
  find(s, 0, {"=", "+", "-"});
  find(s, 1, {"*", "/"});
  const facts::Str* name = s.store.nazwa_mo.first();
  // Without a recorded model or a model-base name, nothing is written, and the recorded rows stay.
  if (s.validation.model_tautologiczny.empty() || name == nullptr) return;
  const std::string f = name->value;
  s.port.pane_write("The model base " + f + "\n" +
                    "has at least one arithmetical model which equates one variable \n" +
                    "name to another variable name. Such model is a tautology.\n\n");
  // A No here ends the check before any model is listed.
  if (!answered_yes(s, "Choose:",
                    "The Augmented Uncertain Model Base\n     " + f +
                        "\nhas at least one arithmetical model which" +
                        "\nequates one variable name to another " + "\nvariable name." +
                        " Such model is a tautology." +
                        "\n\nDo you wish to see tautological models?"))
    return;
  // The closing advice follows only when every recorded model was seen.
  if (!show_tautological_models(s)) return;
  s.port.pane_write(
      std::string("In some situations tautological models make the model base more readable;\n") +
      "in other situations they obscure the model base. \n" +
      "Then it is advised to remove them.\n" +
      "If you wish to delete or correct a tautological model,\n" +
      "enter 'Modele Base', choose option\n" +
      "'Model Base Editing' and load the tautological model base.\n\n" +
      "If not, proceed with loading the remaining bases.\n");
  s.port.note("Advice",
              std::string("In some situations tautological models make the model base more "
                          "readable;") +
                  "\nin other situations they obscure the model base.  Then it is advised to "
                  "remove them." +
                  "\nIf you wish to delete or correct a tautological model, enter 'Modele Base', "
                  "choose option" +
                  "\n'Model Base Editing' and remiove  tautological models. ");
}

// Detection only adds rows, so they build up across calls until this clears them.
void kasowanie_model_tautologiczny(Session& s) { s.validation.model_tautologiczny.clear(); }

}  // namespace qorm::validation
