// The model-base inconsistency report: direct, nested and relational findings, then the repair.
#include <algorithm>
#include <string>

#include "store/list_text.h"
#include "store/load_state.h"
#include "store/model_base.h"
#include "store/report.h"
#include "verification/diagnosis_text.h"
#include "verification/listed_findings.h"
#include "verification/model_inconsistency.h"
#include "verification/model_reports.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// The general title heads the nested findings, the relational heading and the report's end. The
// other two head the direct and the relational findings.
constexpr const char* kTitle = "Diagnostic Report on model inconsistencies";
constexpr const char* kArithmeticTitle = "Diagnostic Report on arithmetical model inconsistencies";
constexpr const char* kRelationalTitle = "Diagnostic Report on relational model inconsistencies";

// True when any entry holds exactly "YES"; an empty table counts as not set.
bool holds_yes(const FactTable<facts::Str>& flag) {
  return flag.contains([](const facts::Str& f) { return f.value == "YES"; });
}

// One line of text followed by a line break.
void line(Session& s, const std::string& text) {
  store::pisz(s, text);
  store::piszcr(s);
}

// The numbers joined by " ==> ".
std::string arrows(const facts::Ints& chain) {
  // For example, {9, 8, 7} gives "9 ==> 8 ==> 7", and an empty chain gives an empty string.
  std::string text;
  for (std::size_t i = 0; i < chain.size(); ++i)
    text += (i > 0 ? " ==> " : "") + std::to_string(chain[i]);
  return text;
}

// The chain without the first occurrence of the examined model's number.
facts::Ints nested(facts::Ints chain, int no) {
  // Only the first occurrence is erased, on the copy taken by value. For example, chain {9, 8, 7}
  // with no 7 gives {9, 8}; a chain without the number is returned unchanged.
  const auto it = std::find(chain.begin(), chain.end(), no);
  if (it != chain.end()) chain.erase(it);
  return chain;
}

// The lines that list the nested models of a chain and show it as a substitution.
void nesting_lines(Session& s, const facts::Ints& chain, int no) {
  // The list of nested models is indented by six spaces. The substitution that follows is written
  // over the whole chain, the examined model included.
  store::pisz(s, "      ");
  store::pisz_liste_dla_raportu_i(s, lista_str_int(nested(chain, no)));
  store::piszcr(s);
  line(s, "  This may be demonstrated by removing the nesting as follows: ");
  store::pisz(s, "      ");
  pisz_podstawienie(s, chain);
}

// The note form of nesting_lines: the nested list as list_text renders it (["9","8"] in the
// tests), then the full chain joined by arrows.
std::string nesting_note(const facts::Ints& chain, int no) {
  return store::list_text(lista_str_int(nested(chain, no))) +
         "\nThis may be demonstrated by removing the nesting as follows: \n " + arrows(chain);
}

// The models of the refused base leave memory: the user edits the file and loads it again.
void unload_models(Session& s) {
  // Removes the model tables and the known arguments, but not the finding tables or the flags,
  // which a later report reads again.
  store::kasowanie_dmodel(s);
  store::kasowanie_dmodel_r(s);
  store::kasowanie_dmodel_liniowy(s);
  store::kasowanie_dmodel_wielomianowy(s);
  store::kasowanie_argument_znany(s);
}

// Unlike unload_after_arithmetic, this leaves the arithmetical argument list and nazwa_mo in
// place.
void unload_after_relational(Session& s) {
  unload_models(s);
  store::kasowanie_listy_wnioskow_modeli(s);
  store::kasowanie_jestem_tu(s);
}

void unload_after_arithmetic(Session& s) {
  store::kasowanie_lista_argumentow_modelu_arytmetycznego(s);
  unload_models(s);
  store::kasowanie_nazwy_mo(s);
  store::kasowanie_listy_wnioskow_modeli(s);
  store::kasowanie_jestem_tu(s);
}

// Every section shares one ListedFindings. A finding is written, to the pane and as a note, only
// when listed.next() allows it; otherwise it is skipped silently.
void direct_section(Session& s, ListedFindings& listed) {
  line(s, " The following arithmetical models are directly inconsistent:");
  store::piszcr(s);
  s.port.note(kArithmeticTitle, "The following arithmetical models are directly inconsistent:");
  s.verification.model_arytmetyczny_sprzeczny.walk(
      [&](const facts::model_arytmetyczny_sprzeczny& f) {
        if (!listed.next()) return;
        const std::string no = std::to_string(f.no);
        line(s, " The result '" + f.result + "' of model " + no);
        line(s, " is the same as its argument.");
        s.port.note(kArithmeticTitle, " The result  '" + f.result + "'  of model " + no +
                                          "\nis the same as its argument.");
      });
}

void nested_section(Session& s, ListedFindings& listed) {
  store::piszcr(s);
  line(s, " The following arithmetical models are indirectly inconsistent:");
  store::piszcr(s);
  s.port.note(kTitle, "The following arithmetical models are indirectly inconsistent:");
  s.verification.model_arytmetyczny_sprzeczny_gleboko.walk(
      [&](const facts::model_arytmetyczny_sprzeczny_gleboko& f) {
        if (!listed.next()) return;
        const std::string no = std::to_string(f.no);
        line(s, " The result '" + f.result + "' of model " + no);
        line(s, " is the same as an argument of one of its nested models:");
        // Passes the model's number so the list shows only the nested models. For example, finding
        // 7 with chain {9, 8, 7} lists 9,8.
        nesting_lines(s, f.chain, f.no);
        s.port.note(kTitle, " The result  '" + f.result + "'  of model " + no +
                                "\nis the same as an argument of one of its nested models:" +
                                nesting_note(f.chain, f.no));
      });
}

// The closings unload a refused base; a base whose test stopped before its end stays loaded.
void arithmetic_closing(Session& s, bool unload) {
  line(s, " Enter 'Uncertain Model Base',");
  line(s, " choose option 'Model Base Editing', ");
  store::pisz(s, " choose faulty base and remove the inconsistencies.");
  s.port.note("Diagnostic Report on Augmented Uncertain Model inconsistencies",
              " Enter 'Uncertain Model Base', choose option 'Model Base Editing', \nchoose faulty "
              "base and remove the inconsistencies.");
  // The arithmetical closing unloads the models only for a refused base.
  if (unload) unload_after_arithmetic(s);
}

void relational_section(Session& s, ListedFindings& listed) {
  store::piszcr(s);
  // The heading is written without its own break, then two breaks follow. This gives one blank
  // line before the first finding.
  store::pisz(s, " The following relational models are inconsistent:");
  s.port.note(kTitle, "The following relational models  are inconsistent:");
  store::piszcr(s);
  store::piszcr(s);
  // Models whose conclusion equals their own go-ahead condition come first, then the cycles
  // through nested models.
  s.verification.model_relacyjny_sprzeczny.walk([&](const facts::model_relacyjny_sprzeczny& f) {
    if (!listed.next()) return;
    const std::string no = std::to_string(f.no);
    line(s, " The conclusion '" + f.conclusion + "' of model " + no);
    line(s, " is the same as its go-ahead condition.");
    s.port.note(kRelationalTitle, "The conclusion " + f.conclusion + "\nof model " + no +
                                      "\nis the same as its go-ahead condition.");
  });
  s.verification.relational_model_cycle.walk([&](const facts::relational_model_cycle& f) {
    if (!listed.next()) return;
    const std::string no = std::to_string(f.no);
    line(s, " The conclusion '" + f.conclusion + "' of model " + no);
    line(s, " is the go-ahead condition of one of its nested models:");
    nesting_lines(s, f.chain, f.no);
    s.port.note(kRelationalTitle, "The conclusion " + f.conclusion + "\nof model " + no +
                                      "\nis the go-ahead condition of one of its nested models:" +
                                      nesting_note(f.chain, f.no));
  });
}

void relational_closing(Session& s, bool unload) {
  store::piszcr(s);
  line(s, " Enter 'Model Base',");
  line(s, " choose option 'Model Base Editing', ");
  store::pisz(s, " choose faulty base and remove the inconsistencies.");
  s.port.note(kRelationalTitle,
              "Enter 'Model Base',\nchoose option 'Model Base Editing',\nchoose faulty base and "
              "remove the inconsistencies.");
  if (unload) unload_after_relational(s);
}

}  // namespace

const facts::Str* diagnosed_model_base(const Session& s) {
  // A refused name wins even when a stopped test has also left findings.
  if (const facts::Str* refused = s.store.duplikat_nazwy_mo.first()) return refused;
  // A stopped test counts only with at least one finding. A stop with nothing found gives nullptr,
  // and no report is written.
  if (stopped_early(s, kModelTest) && has_model_findings(s)) return s.store.nazwa_mo.first();
  return nullptr;
}

bool pisz_sprzecznosc_mz(Session& s) {
  // The report text is cleared before the base is checked. A call that finds no base therefore
  // still leaves the report text empty.
  store::kasowanie_tekst_raportu(s);
  const facts::Str* diagnosed = diagnosed_model_base(s);
  if (diagnosed == nullptr) return false;
  const std::string name = diagnosed->value;
  // A refused base is reported by its flags; the findings of a test stopped before its end, which
  // set none, as a partial list, and that base stays loaded.
  const bool refused = !s.store.duplikat_nazwy_mo.empty();
  const Tables& v = s.verification;
  // A refused base picks its sections by the YES flags, and a stopped test by its non-empty
  // finding tables. For example, a refused base with only the relational flag gets the relational
  // section alone.
  const bool direct =
      refused ? holds_yes(v.model_aryt_sprzeczny) : !v.model_arytmetyczny_sprzeczny.empty();
  const bool nested = refused ? holds_yes(v.model_sprzeczny_gleboko)
                              : !v.model_arytmetyczny_sprzeczny_gleboko.empty();
  const bool relational =
      refused ? holds_yes(v.model_rela_sprzeczny)
              : !v.model_relacyjny_sprzeczny.empty() || !v.relational_model_cycle.empty();
  line(s, " Diagnostic Report on model inconsistencies ");
  line(s, " " + name);
  store::piszcr(s);
  if (!refused) mark_partial_list(s, kModelTest);
  // Marked before the sections are written; the listed object below then governs which findings
  // are written.
  mark_listed_findings(s, kModelTest, kInconsistencies);
  ListedFindings listed;
  if (direct) direct_section(s, listed);
  if (nested) nested_section(s, listed);
  // Only one closing is written. When relational findings exist, the relational closing alone
  // serves, and it keeps the arithmetical argument list and nazwa_mo.
  if ((direct || nested) && !relational) arithmetic_closing(s, refused);
  if (relational) {
    relational_section(s, listed);
    relational_closing(s, refused);
  }
  // With no section at all, only the frame remains: the heading, the name, the blank lines and the
  // end.
  store::piszcr(s);
  store::piszcr(s);
  line(s, " End of diagnostic report on inconsistencies in model base: ");
  store::pisz(s, " " + name + ".");
  s.port.note(kTitle, " End of diagnostic report on inconsistencies in model base: " + name);
  // The result is that of the save offer. Answering "no" still succeeds, while the "yes" then
  // "file" answers used in the tests make it fail after the full report.
  return store::raport(s);
}

}  // namespace qorm::verification
