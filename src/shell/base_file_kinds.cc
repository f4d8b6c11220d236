// The base kinds' file dialogs, texts, clearing and unloading.
#include "shell/base_file_kinds.h"

#include "store/attachment_bases.h"
#include "store/base_derivations.h"
#include "store/constraint_bases.h"
#include "store/model_base.h"
#include "store/rule_base.h"

namespace qorm::shell {
namespace {

// Clearing before a new base of the kind is created.
void clear_models(store::Session& s) {
  // Runs before a new model base is created: the four model tables, known arguments and the name
  // are cleared, and model facts and exclusive models are left.
  store::kasowanie_dmodel(s);
  store::kasowanie_dmodel_liniowy(s);
  store::kasowanie_dmodel_r(s);
  store::kasowanie_dmodel_wielomianowy(s);
  store::kasowanie_argument_znany(s);
  store::kasowanie_nazwy_mo(s);
  // Runs after every model table here is emptied, so the derived askables are the rule base's own
  // again, as the tests check.
  store::derive_askables_without_models(s);
}
// Clears the loaded advice base's data and name before a new advice base is created.
void clear_advice(store::Session& s) {
  store::kasowanie_drada(s);
  store::kasowanie_nazwy_ra(s);
}
// Pictures and the graphics base name, through the store's clearing calls.
void clear_graphics(store::Session& s) {
  store::kasowanie_dgrafika(s);
  store::kasowanie_nazwy_gr(s);
}
// Sounds and the sound base name, likewise.
void clear_sounds(store::Session& s) {
  store::kasowanie_dmelodie(s);
  store::kasowanie_nazwy_me(s);
}

// Unloading after a base file of the kind was deleted.
void unload_rules(store::Session& s) { store::dzialanie_w_bazie_regul(s, 5); }
// All four model tables go, with the short name cleared first; the full-path name stays, as the
// deleting test checks.
void unload_models(store::Session& s) {
  store::kasowanie_nazwy_mo(s);
  store::kasowanie_dmodel(s);
  store::kasowanie_dmodel_r(s);
  store::kasowanie_dmodel_liniowy(s);
  store::kasowanie_dmodel_wielomianowy(s);
  // Model facts and exclusive models are cleared only here, not when a new model base is created.
  store::kasowanie_m_fakt(s);
  store::kasowanie_argument_znany(s);
  store::kasowanie_modele_ekskluzywne(s);
  // Askables are derived again last, without models.
  store::derive_askables_without_models(s);
}
// The exact constraint base's name, then its data.
void unload_constraints(store::Session& s) {
  store::kasowanie_nazwy_og(s);
  store::kasowanie_dogranicz(s);
}
// The same for the uncertain constraint kind.
void unload_uncertain_constraints(store::Session& s) {
  store::kasowanie_nazwy_op(s);
  store::kasowanie_dogranicz_p(s);
}
void unload_advice(store::Session& s) {
  store::kasowanie_nazwy_ra(s);
  store::kasowanie_drada(s);
}
// The negated conclusions' pictures and sounds stay.
void unload_graphics(store::Session& s) {
  // Only the plain pictures table and the name are cleared; ngraphics keeps its rows.
  s.store.nazwa_gr.clear();
  s.store.graphics.clear();
}
void unload_sounds(store::Session& s) {
  // Likewise for sounds and the sound base name; nsounds keeps its rows.
  s.store.nazwa_me.clear();
  s.store.sounds.clear();
}

// Shared start of the proceed-to-editing question for the first five kinds; creating appends the
// file name and " ?". The graphics and sound kinds use texts of their own.
const char* const kProceed = "Do you wish to proceed with editing the base ";
// Title of that question, shared by the same five kinds.
const char* const kProceeding = "Proceeding with base editing";

}  // namespace

// Seven kinds in a fixed order, each with three menu ids: edit, create and remove.
// run_base_file_command takes the first kind holding an id, so an id repeated across kinds would
// reach only the earlier kind. The pattern filters every dialog of the kind and also goes into the
// editor window's data.
const std::vector<BaseKind>& base_kinds() {
  // Built once on first call, as a function-local static, and kept for the program's life. When
  // creating, clear runs before the save dialog and is skipped when null, as for the rule base;
  // the constraint kinds pass the store's clearing functions directly. Deleting asks with the
  // listed buttons and goes on only when ask returns 1, so the agreeing button must come first;
  // unload then runs whichever file of the kind was removed.
  static const std::vector<BaseKind> all{
      {.edit = 10073,
       .create = 10074,
       .remove = 10075,
       .pattern = "RU*.AUB",
       .editing = {{"Rule Base (RU*.AUB)", "RU*.AUB"}, "Pick Rule Base for Editing"},
       .creating = {.dialog = {{"Rule Base (RU*.AUB)", "RU*.AUB"},
                               "Declare name of new Rule Base (RUKnowledge_Base_Name.AUB)"},
                    .note_title = "Creating a new Rule Base",
                    .note_begins = "New Rule Base ",
                    .question_title = kProceeding,
                    .question_begins = kProceed,
                    .clear = nullptr},
       .deleting = {.dialog = {{"Rule Base", "RU*.AUB"}, "Pick Rule Base for Deleting"},
                    .question_title = "Deleting the Rule Base",
                    .question_begins = "Do you really wish to delete the Rule Base ",
                    .buttons = {"Yes", "No"},
                    .note_title = "Attention!",
                    .note_begins = "The Rule Base ",
                    .unload = unload_rules}},
      {.edit = 10090,
       .create = 10091,
       .remove = 10092,
       .pattern = "MO*.AUB",
       .editing = {{"Model Base (MO*.AUB)", "MO*.AUB"}, "Pick Model Base for Editing"},
       .creating = {.dialog = {{"Model Base (MO*.AUB)", "MO*.AUB"},
                               "Declare name of new Model Base (MOKnowledge_Base.AUB)"},
                    .note_title = "Creating a new Model Base",
                    .note_begins = "New Model Base ",
                    .question_title = kProceeding,
                    .question_begins = kProceed,
                    .clear = clear_models},
       .deleting = {.dialog = {{"Model Base", "MO*.AUB"}, "Pick  Model Base for Deleting"},
                    .question_title = "Deleting the Model Base",
                    .question_begins = "Do you really wish to delete the Model Base ",
                    .buttons = {"Yes", "No"},
                    .note_title = "Attention!",
                    .note_begins = "The Model Base ",
                    .unload = unload_models}},
      {.edit = 10100,
       .create = 10101,
       .remove = 10102,
       .pattern = "EC*.AUB",
       .editing = {{"Exact  Constraint Base (EC*.AUB)", "EC*.AUB"},
                   "Pick Exact Constraint Base for Editing"},
       .creating =
           {.dialog = {{"Exact Constraint Base (EC*.AUB)", "EC*.AUB"},
                       "Declare name of new Exact Constraint Base (COKnowledge_Base_Name.AUB)"},
            .note_title = "Creating a new Exact Constraint Base",
            .note_begins = "New Exact Constraint Base  ",
            .question_title = kProceeding,
            .question_begins = kProceed,
            .clear = store::kasowanie_dogranicz},
       .deleting = {.dialog = {{"Exact Constraint Base (EC*.AUB)", "EC*.AUB"},
                               "Pick Exact  Constraint Base for Deleting"},
                    .question_title = "Deleting the Exact Constraint Base",
                    .question_begins = "Do you really wish to delete the Exact Constraint Base ",
                    .buttons = {"Yes", "No"},
                    .note_title = "Attention!",
                    .note_begins = "The Exact Constraint Base ",
                    .unload = unload_constraints}},
      {.edit = 10110,
       .create = 10111,
       .remove = 10112,
       .pattern = "UC*.AUB",
       .editing = {{"Uncertain Constraint Base (UC*.AUB)", "UC*.AUB"},
                   "Pick Uncertain Constraint Base for Editing "},
       .creating = {.dialog = {{"Uncertain Constraint Base (UC*.AUB)", "UC*.AUB"},
                               "Declare name of new Uncertain Constraint Base "},
                    .note_title = "Creating a new Uncertain Constraint Base",
                    .note_begins = "New Uncertain Constraint Base  ",
                    .question_title = kProceeding,
                    .question_begins = kProceed,
                    .clear = store::kasowanie_dogranicz_p},
       .deleting = {.dialog = {{"Uncertain Constraint Base", "UC*.AUB"},
                               "Pick Uncertain Constraint Base for Deleting"},
                    .question_title = "Deleting the Uncertain Constraint Base",
                    .question_begins =
                        "Do you really wish to delete the Uncertain Constraint Base ",
                    .buttons = {"YES", "NO"},
                    .note_title = "Attention",
                    .note_begins = "The Uncertain Constraint Base ",
                    .unload = unload_uncertain_constraints}},
      {.edit = 10118,
       .create = 10119,
       .remove = 10120,
       .pattern = "AD*.AUB",
       .editing = {{"Advice Base (AD*.AUB)", "AD*.AUB"}, "Pick Advice Base for Editing"},
       .creating = {.dialog = {{"Advice Base (AD*.AUB)", "AD*.AUB"},
                               "Declare name of new Advice Base (ADKnowledge_Base_Name.AUB)"},
                    .note_title = "Creating a new Advice Base",
                    .note_begins = "New Advice Base ",
                    .question_title = kProceeding,
                    .question_begins = kProceed,
                    .clear = clear_advice},
       .deleting = {.dialog = {{"Advice Base (AD*.AUB)", "AD*.AUB"},
                               "Pick Advice Base for Deleting"},
                    .question_title = "Deleting Advice Base",
                    .question_begins = "Do you really wish to delete the Advice Base  ",
                    .buttons = {"Yes", "No"},
                    .note_title = "Attention!",
                    .note_begins = "The Advice Base ",
                    .unload = unload_advice}},
      {.edit = 10130,
       .create = 10131,
       .remove = 10132,
       .pattern = "GR*.AUB",
       .editing = {{"Graphic Base", "GR*.AUB"}, "Pick Graphic Base for Editing    "},
       .creating = {.dialog = {{"Graphic Files", "GR*.AUB"},
                               "Declare name of new Graphic Base (GRKnowledge_Base_Name.AUB)"},
                    .note_title = "Creating a new Graphic Base",
                    .note_begins = "New Graphic Base ",
                    .question_title = "Proceeding with Graphic Base editing ",
                    .question_begins = "Do you wish to proceed with editing the new Graphic Base  ",
                    .clear = clear_graphics},
       .deleting = {.dialog = {{"Graphic Base", "GR*.AUB"}, "Pick a Graphic Base for deleting"},
                    .question_title = "Deleting the Graphic Base",
                    .question_begins = "Do you really wish to delete the Graphic Base ",
                    .buttons = {"Yes", "No"},
                    .note_title = "Attention!",
                    .note_begins = "The Graphic Base ",
                    .unload = unload_graphics}},
      {.edit = 10141,
       .create = 10142,
       .remove = 10143,
       .pattern = "SO*.AUB",
       .editing = {{"Sound Bases", "SO*.AUB"}, "Pick Sound Base for Editing  "},
       .creating = {.dialog = {{"Sound Bases", "SO*.AUB"},
                               "Declare name of new  Sound Base (MEKnowledge_Base_Name.AUB)"},
                    .note_title = "Creating a new Sound Base",
                    .note_begins = "New  Sound Base ",
                    .question_title = "Proceeding with Sound Base editing",
                    .question_begins = "Do you wish to proceed with editing the new Sound Base ",
                    .clear = clear_sounds},
       .deleting = {.dialog = {{"Sound Bases", "SO*.AUB"}, "Pick a Sound Base for deleting"},
                    .question_title = "Deleting the Sound Base",
                    .question_begins = "Do you really wish to delete the Sound Base  ",
                    .buttons = {"Yes", "No"},
                    .note_title = "Attention!",
                    .note_begins = "The Sound Base ",
                    .unload = unload_sounds}},
  };
  // Callers get a reference to the static vector, so pointers to its kinds stay valid across
  // calls.
  return all;
}

}  // namespace qorm::shell
