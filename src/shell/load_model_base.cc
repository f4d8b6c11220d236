// Option 2: loading a model base on top of the loaded rule base.
#include <new>

#include "analysis/clearing.h"
#include "inference/chaining_state.h"
#include "inference/go_ahead.h"
#include "platform/paths.h"
#include "shell/load_frame.h"
#include "shell/load_options.h"
#include "store/base_derivations.h"
#include "store/load_state.h"
#include "store/model_base.h"
#include "store/model_lists.h"
#include "store/naming_checks.h"
#include "store/report.h"
#include "store/sections.h"
#include "validation/model_checks.h"
#include "validation/relational_go_ahead.h"
#include "validation/tautological_models.h"
#include "validation/unique_numbers.h"
#include "verification/clearing.h"
#include "verification/joint_models_rules.h"
#include "verification/model_inconsistency.h"
#include "verification/test_stops.h"

namespace qorm::shell {
namespace {

const BaseFile kModelBase{
    store::model_base_section, "MO*.AUB", {"Model Base (MO*.AUB)", "MO*.AUB"}, "Load Model Base"};

// Clears the previous model base with its findings. The exclusive-model lists and the joint
// model/rule verdict are cleared too, so that nothing of an earlier model base is read as the
// new one's.
void reset(Session& s) {
  store::kasowanie_argument_znany(s);
  store::kasowanie_dmodel(s);
  store::kasowanie_dmodel_liniowy(s);
  store::kasowanie_dmodel_r(s);
  store::kasowanie_dmodel_wielomianowy(s);
  store::kasowanie_duplikat_nazwy_mo(s);
  store::kasowanie_listy_argumentow_modeli(s);
  verification::kasowanie_model_arytmetyczny_sprzeczny(s);
  verification::kasowanie_model_arytmetyczny_sprzeczny_gleboko(s);
  verification::kasowanie_model_relacyjny_sprzeczny(s);
  inference::kasowanie_model_stosowany(s);
  validation::kasowanie_model_tautologiczny(s);
  store::kasowanie_m_fakt(s);
  store::kasowanie_nazwy_mo(s);
  validation::kasowanie_numery_modeli(s);
  analysis::kasowanie_opcja(s);
  validation::kasowanie_rozne_numery(s);
  store::kasowanie_modele_ekskluzywne(s);
  verification::kasowanie_modeli_i_regul_sprzecznych(s);
}

Outcome load_alternative(Session& s) {
  if (s.store.nazwa_re.empty()) return next_alternative();
  if (std::optional<Outcome> refused = refused_by_verdict(s, kModelBase, false)) return *refused;
  reset(s);
  std::string path;
  if (std::optional<Outcome> stop = read_base_file(s, kModelBase, true, path)) return *stop;
  const std::string name = platform::file_name_part(path);
  s.port.pane_write("\n\n");
  s.store.nazwa_mo.add_front(facts::Str{name});
  s.store.nazwa_mo_pelna.add_front(facts::Str{path});
  store::pisz(s, "Model base ");
  store::pisz(s, name);
  store::piszcr(s);
  store::pisz(s, "has been loaded!");
  store::piszcr(s);
  s.port.note("Successful  loading of Model Base",
              "Augmented Uncertain Model Base\n   " + name + "\nhas been loaded!");
  if (!validation::testuj_numery_modeli(s) || !inference::sprawdz_warunki_startowe_modeli(s))
    return next_alternative();
  s.port.pane_write(
      "The model base is tested for inconsistencies.\nThe time needed depends upon the base "
      "complexity.\n");
  if (!verification::informuj_sprzecznosc_mz(s)) return next_alternative();
  // A test that did not finish has told so; it found nothing to confirm.
  if (!verification::stopped_early(s, verification::kModelTest)) {
    s.port.pane_write("Model base " + name + "has no  inconsistencies!\n");
    s.port.note("Inconsistencies of Model Base",
                "Augmented Uncertain Model Base\n   " + name + "\nhas no  inconsistencies!");
  }
  const facts::Str* rule_base = s.store.nazwa_re.first();
  if (rule_base == nullptr) return next_alternative();
  const std::string r = rule_base->value;
  s.port.pane_write("The Model Base  " + name + " and Rule Base  " + r +
                    "\nare tested for joint inconsistencies.\nthe time needed depends upon the "
                    "base complexity.\n");
  if (!verification::informuj_sprzecznosc_mr(s)) return next_alternative();
  if (!verification::stopped_early(s, verification::kJointModelTest)) {
    s.port.pane_write("Model base:    " + name + "\nand Rule Base: " + r +
                      "\nhave no  joint inconsistencies!");
    s.port.note("Joint inconsistencies of Model Base and Rule Base",
                "Augmented Uncertain Model Base\n   " + name +
                    "\nand Augmented Uncertain Rule Base\n   " + r +
                    "\nhave no  joint inconsistencies!");
  }
  if (!store::derive_model_lists(s)) return next_alternative();
  // From here on a failure ends the option.
  if (!store::wnioski_modeli_a_wnioski_regul(s)) return fail_option();
  validation::check_model_forms(s);
  if (!store::testowanie_dopytywalnosci_argumentow(s)) return fail_option();
  validation::wykrywanie_modeli_tautologicznych(s);
  validation::testuj_warunki_stosowania_modeli_relacyjnych(s);
  store::kasowanie_jestem_tu(s);
  return done(path);
}

bool model_base_refused(const Session& s) {
  return !s.store.nazwa_re.empty() && s.store.nazwa_mo.empty();
}

const FallbackTexts kSyntaxError{
    "Enter 'Model Base',\nchoose option 'Model Base Editing', \nchoose faulty base and remove "
    "error.",
    "Attention error!",
    "Enter 'Uncertain Model Base', \nchoose option 'Model Base Editing', \nchoose faulty base and "
    "remove error."};

const FallbackTexts kReadError{
    "Model Base error while reading base. Model Base has empty lines!\n\nEnter 'Model "
    "Base',\nchoose option 'Model Base Editing', \nchoose faulty base and remove empty "
    "lines.which are often found at the end of the base.",
    "Error",
    "Model Base error while reading base. \nModel Base has empty lines!\nEnter 'Uncertain Model "
    "Base',\nchoose option 'Model Base Editing', \nchoose faulty base and remove empty "
    "lines.,\nwhich are often found at the end of the base.."};

Outcome silent_alternative(Session& s) {
  if (s.store.nazwa_re.empty() || validation::numbers_repeated(s)) return fail_option();
  return done("");
}

// The option's alternatives in their order, and what a load that ends without a model base
// leaves the rule base.
std::optional<std::string> model_base_alternatives(Session& s) {
  const std::optional<std::string> loaded = first_alternative(
      {[&] { return load_alternative(s); },
       [&] {
         return syntax_error_alternative(
             s, model_base_refused(s) && store::holds(s.store.blad, "error"), kSyntaxError);
       },
       [&] {
         // A model base refused as inconsistent is no reading error.
         return read_error_alternative(s,
                                       model_base_refused(s) &&
                                           store::holds(s.store.jestem_tu, "YES") &&
                                           s.store.duplikat_nazwy_mo.empty(),
                                       kReadError);
       },
       [&] { return no_rule_base_alternative(s); }, [&] { return silent_alternative(s); }});
  // A load that ends without a model base (a check unloaded it, a verdict refused it, or the
  // file dialog was cancelled after the reset) leaves the rule base the askables a model base
  // reduced: a condition only a relational model concluded would be neither asked nor concluded.
  // The checks after the unloading still read those lists, so they are renewed only here.
  if (!s.store.nazwa_re.empty() && s.store.nazwa_mo.empty())
    store::derive_askables_without_models(s);
  return loaded;
}

// A load stopped by memory that ran out, at any step, ends without a model base too: none of its
// names, findings and lists stay, and the rule base gets its own askables back. Memory that runs
// out even for those, with the model base freed, takes the rule base as well, and the user is
// told so: its askables would be neither those it was checked with nor those of a model base.
void unload_after_memory_ran_out(Session& s) {
  reset(s);
  s.store.nazwa_mo_pelna.clear();
  if (s.store.nazwa_re.empty()) return;
  try {
    store::derive_askables_without_models(s);
  } catch (const std::bad_alloc&) {
    unload_knowledge_base(s);
    s.port.set_title("qorm");
    throw LoadStoppedForMemory(
        "The Model Base being loaded has been unloaded, and with it the Rule Base and every other "
        "base: load them again.");
  }
}

}  // namespace

std::optional<std::string> load_model_base(Session& s) {
  return unloading_when_memory_runs_out(
      [&] { return model_base_alternatives(s); }, [&] { unload_after_memory_ran_out(s); },
      "The Model Base being loaded has been unloaded: load it again.");
}

}  // namespace qorm::shell
