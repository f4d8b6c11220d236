// Option 1: loading a rule base, which starts a new knowledge base.
#include "analysis/clearing.h"
#include "constraints/clearing.h"
#include "dialogs/choice_dialogs.h"
#include "inference/chaining_state.h"
#include "platform/paths.h"
#include "platform/upper_case.h"
#include "shell/load_frame.h"
#include "shell/load_options.h"
#include "shell/load_support.h"
#include "store/askable_conditions.h"
#include "store/attachment_bases.h"
#include "store/base_derivations.h"
#include "store/constraint_bases.h"
#include "store/lists.h"
#include "store/load_state.h"
#include "store/model_base.h"
#include "store/report.h"
#include "store/rule_base.h"
#include "store/rule_groups.h"
#include "store/sections.h"
#include "validation/cf_checks.h"
#include "validation/single_conditions.h"
#include "validation/tautological_models.h"
#include "validation/unique_numbers.h"
#include "verification/clearing.h"
#include "verification/external_inconsistency.h"
#include "verification/flattenings.h"
#include "verification/internal_inconsistency.h"
#include "verification/redundancy.h"

namespace qorm::shell {
namespace {

// Passed to read_base_file, like the BaseFile of each side base: the rule-base section, the file
// pattern, and the texts shown while choosing and loading the file.
const BaseFile kRuleBase{
    store::rule_base_section, "Ru*.AUB", {"Rule Base (RU*.AUB)", "RU*.AUB"}, "Load Rule Base "};

// Tried first. Everything it records comes after reset_for_rule_base, so no table of a former
// knowledge base survives, even when the read fails. A failure of the read, of the knowledge-base
// name, of the rule numbers or of the first inconsistency test hands over to the later
// alternatives. A failure of the tests after those ends the option.
Outcome load_alternative(Session& s) {
  reset_for_rule_base(s);
  std::string path;
  if (std::optional<Outcome> stop = read_base_file(s, kRuleBase, false, path)) return *stop;
  const std::string name = platform::file_name_part(path);
  s.port.pane_write("\n\n");
  // The full path goes at the end of nazwa_re_pelna and the file name at the front of nazwa_re.
  // From here nazwa_re is not empty, so the flags given to the syntax and read-error alternatives
  // are false.
  s.store.nazwa_re_pelna.add(facts::Str{path});
  s.store.nazwa_re.add_front(facts::Str{name});
  // A file name that yields no knowledge-base name, such as "/kb/R", leaves wyroznik and
  // rozszerzenie untouched. The title and the abstract path below both rely on wyroznik holding
  // the name.
  if (!pamietaj_wyroznik_nazwy(s, path)) return next_alternative();
  s.port.pane_write("Rule base  " + name + "\nhas been loaded!\n\n");
  // The reset emptied wyroznik, and pamietaj_wyroznik_nazwy added the new name at its end, so
  // first() is this base's name, shown upper-cased.
  s.port.set_title("qorm_AU consults Knowledge Base " +
                   platform::ansi_upper(s.store.wyroznik.first()->value));
  s.port.note("Successful  loading of Rule Base",
              "Augmented Uncertain Rule Base\n   " + name + "\nhas been loaded!");
  // The title is set and success is told before these checks, so a base that fails them has
  // already been announced; silent_alternative then puts the plain title back.
  if (!validation::testuj_numery_regul(s)) return next_alternative();
  validation::testuj_cf_regul(s);
  validation::testuj_cf_faktow(s);
  // Clears jestem_tu, the mark that the read-error alternative tests for "YES".
  store::kasowanie_jestem_tu(s);
  if (!verification::testuj_sprzecznosc_1z(s)) return next_alternative();
  // Its result is not checked: wyroznik holds a name here, so it records the abstract path in
  // front of opis.
  wyznacz_nazwe_opisu(s);
  store::derive_askable_conditions(s);
  // From here on a failure ends the option: the base stays loaded for editing.
  if (!verification::testuj_sprzecznosc_1w(s) || !verification::testuj_nadmiar_p(s) ||
      !store::testowanie_dopytywalnosci_faktow(s))
    return fail_option();
  validation::wykrywanie_warunkow_pojedynczych(s);
  store::group_rules(s);
  return done(path);
}

// Given to syntax_error_alternative. Its flag holds when the read stopped before the file name was
// recorded and obsluga_bledu_konsultacji left blad holding "error".
const FallbackTexts kSyntaxError{
    "Enter 'Rule Base',\nchoose option 'Rule Base Editing', \nchoose faulty base and remove "
    "error.",
    "Error",
    "Enter 'Uncertain Rule Base', \nchoose option 'Rule Base Editing,\nchoose faulty base and "
    "remove error."};

// Given to read_error_alternative for a read that stopped before the file name was recorded and
// left jestem_tu holding "YES". These texts tell of empty lines.
const FallbackTexts kReadError{
    "Rule Base error while reading base. Rule Base has empty lines!\nEnter 'Rule Base',\nchoose "
    "option 'Rule Base Editing', \nchoose faulty base and remove empty lines.\nwhich are often "
    "found at the end of the base.\n",
    "Error",
    "Rule Base error while reading base. \nRule Base has empty lines!\nEnter 'Uncertain Rule "
    "Base',\nchoose option 'Rule Base Editing', \nchoose faulty base and remove empty "
    "lines.,\nwhich are often found at the end of the base.."};

// Ends without a load and without a report, unless a verdict that blocks chaining is recorded.
Outcome silent_alternative(Session& s) {
  // A sprzecznosc_1z verdict of "YES" or repeated rule numbers ends the option. Any other failure
  // of load_alternative ends it as done with an empty path.
  if (store::holds(s.verification.sprzecznosc_1z, "YES") || validation::numbers_repeated(s))
    return fail_option();
  // load_alternative may have set the knowledge base's title before it failed, so the plain title
  // is put back.
  s.port.set_title("qorm");
  return done("");
}

}  // namespace

// Unlike unload_knowledge_base alone, this also clears the report text, so a new rule base starts
// a new report. The memory fallback calls only the unload, which keeps the report.
void reset_for_rule_base(Session& s) {
  unload_knowledge_base(s);
  store::kasowanie_tekst_raportu(s);
}

// Clears the tables of a knowledge base: the rule base and the lists derived from it, the model
// tables, the further bases, and the marks and verdicts of validation, verification and inference.
// It runs before a rule base is read and again when memory runs out.
void unload_knowledge_base(Session& s) {
  store::kasowanie_dregula(s);
  store::kasowanie_fakt(s);
  store::kasowanie_nazwy_re(s);
  store::kasowanie_listy_warunkow(s);
  store::kasowanie_listy_wnioskow_regul(s);
  store::kasowanie_dopytywalnych_dla_wyswietlania(s);
  store::kasowanie_listy_warunkow_i_argumentow_dopytywalnych(s);
  store::kasowanie_dopytywalny(s);

  store::kasowanie_dmodel(s);
  store::kasowanie_dmodel_r(s);
  store::kasowanie_dmodel_liniowy(s);
  store::kasowanie_dmodel_wielomianowy(s);
  store::kasowanie_m_fakt(s);
  store::kasowanie_argument_znany(s);
  store::kasowanie_modele_ekskluzywne(s);
  store::kasowanie_nazwy_mo(s);
  store::kasowanie_argumentow_dopytywalnych(s);
  store::kasowanie_listy_warunkow_stosowania(s);
  store::kasowanie_listy_wnioskow_modeli(s);
  store::kasowanie_listy_wynikow_modeli(s);
  inference::kasowanie_zmienna_ustalona(s);

  // The advice, graphics and sound tables are cleared here by the same calls their own loads use
  // to reset them.
  store::kasowanie_dogranicz(s);
  store::kasowanie_nazwy_og(s);
  store::kasowanie_dogranicz_p(s);
  store::kasowanie_nazwy_op(s);
  store::kasowanie_drada(s);
  store::kasowanie_nazwy_ra(s);
  store::kasowanie_dgrafika(s);
  store::kasowanie_nazwy_gr(s);
  store::kasowanie_dmelodie(s);
  store::kasowanie_nazwy_me(s);

  store::kasowanie_blad(s);
  store::kasowanie_jestem_tu(s);
  // Emptying wyroznik lets the next rule-base load find its own name as wyroznik's first value.
  store::kasowanie_wyroznik(s);
  store::kasowanie_opis(s);
  dialogs::kasowanie_szczegolowosc(s);
  validation::kasowanie_pojedynczy_warunek(s);
  validation::kasowanie_model_tautologiczny(s);
  verification::kasowanie_rozszerzenie(s);
  validation::kasowanie_rozne_numery(s);
  store::kasowanie_dysjunkt(s);
  store::kasowanie_duplikat_nazwy_mo(s);
  store::kasowanie_listy_argumentow_modeli(s);
  store::kasowanie_lista_argumentow_modelu_arytmetycznego(s);
  store::kasowanie_lista_numerow_regul_kumulatywnych(s);
  store::kasowanie_lista_numerow_regul_dysjunktywnych(s);
  verification::kasowanie_model_arytmetyczny_sprzeczny(s);
  verification::kasowanie_model_arytmetyczny_sprzeczny_gleboko(s);
  verification::kasowanie_model_relacyjny_sprzeczny(s);
  verification::kasowanie_modeli_i_regul_sprzecznych(s);
  analysis::kasowanie_opcja(s);
  verification::kasowanie_para_splaszczona_n1(s);
  verification::kasowanie_regula_splaszczona_1w(s);
  constraints::kasowanie_regula_splaszczona_s2p(s);
  constraints::kasowanie_regula_splaszczona_s2pp(s);
  inference::kasowanie_regula_zastosowana(s);
  verification::kasowanie_sprzecz_1w(s);
  verification::kasowanie_sprzecz_1z(s);
  constraints::kasowanie_sprzecz_2(s);
  constraints::kasowanie_sprzecz_2p(s);
  inference::kasowanie_blad_wykluczajacych(s);
  inference::kasowanie_zadeklarowane_wykluczajace_p(s);

  inference::kasowanie_listy_bez_warunku(s);
  inference::kasowanie_model_stosowany(s);
  inference::kasowanie_prbd(s);
  inference::kasowanie_wypadkowa_prbd(s);

  verification::kasowanie_jest_nadmiar(s);
  verification::kasowanie_nadmiar_n1(s);
  constraints::kasowanie_nadmiar_2p(s);
  constraints::kasowanie_nadmiar_2pp(s);
  constraints::kasowanie_regula_splaszczona_n2p(s);
  constraints::kasowanie_regula_splaszczona_n2pp(s);
  constraints::kasowanie_zbadany_wniosek_p(s);
  constraints::kasowanie_zbadany_wniosek_pp(s);

  verification::clear_stopped_tests(s);
  verification::clear_flattenings(s);
}

// Tries the alternatives in order, under a guard. When memory runs out, the guard unloads what was
// read, resets the title and shows the message.
std::optional<std::string> load_rule_base(Session& s) {
  return unloading_when_memory_runs_out(
      [&] {
        return first_alternative(
            {[&] { return load_alternative(s); },
             [&] {
               // Chosen only while nazwa_re is empty, meaning the read stopped before the file
               // name was recorded, and blad holds "error", as obsluga_bledu_konsultacji records
               // for a fault of a line.
               return syntax_error_alternative(
                   s, s.store.nazwa_re.empty() && store::holds(s.store.blad, "error"),
                   kSyntaxError);
             },
             [&] {
               // The same empty-nazwa_re condition, but for a read that left jestem_tu holding
               // "YES". The syntax-error alternative is tried before this one.
               return read_error_alternative(
                   s, s.store.nazwa_re.empty() && store::holds(s.store.jestem_tu, "YES"),
                   kReadError);
             },
             [&] { return silent_alternative(s); }});
      },
      // The bases loaded before went with the reset at the load's start; what this load read goes
      // now. The report of its checks so far stays to be saved.
      [&] {
        unload_knowledge_base(s);
        s.port.set_title("qorm");
      },
      "The Rule Base being loaded has been unloaded, and with it the bases loaded before it: load "
      "them again.");
}

}  // namespace qorm::shell
