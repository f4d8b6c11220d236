// The base-file commands: each kind's file dialogs, texts and clearing as data, one algorithm
// for each of editing, creating and deleting.
#include "shell/base_file_commands.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "store/attachment_bases.h"
#include "store/constraint_bases.h"
#include "store/lists.h"
#include "store/model_base.h"
#include "store/rule_base.h"
#include "ui/errors.h"
#include "windows/editor_window.h"

namespace qorm::shell {
namespace {

struct Dialog {
  std::vector<std::string> types;  // description and pattern
  const char* title;
};

struct Creating {
  Dialog dialog;
  const char* note_title;
  const char* note_begins;
  const char* question_title;
  const char* question_begins;
  // The clearing done before the file dialog, so that it stands even when the dialog is
  // cancelled; the rule base clears only once its new file exists.
  void (*clear)(Session&);
};

struct Deleting {
  Dialog dialog;
  const char* question_title;
  const char* question_begins;
  std::vector<std::string> buttons;
  const char* note_title;
  const char* note_begins;
  void (*unload)(Session&);  // whatever file was deleted
};

struct BaseKind {
  int edit;
  int create;
  int remove;
  const char* pattern;
  Dialog editing;
  Creating creating;
  Deleting deleting;
};

// Clearing before a new base of the kind is created.
void clear_models(Session& s) {
  store::kasowanie_dmodel(s);
  store::kasowanie_dmodel_liniowy(s);
  store::kasowanie_dmodel_r(s);
  store::kasowanie_dmodel_wielomianowy(s);
  store::kasowanie_argument_znany(s);
  store::kasowanie_dopytywalny(s);
  store::kasowanie_nazwy_mo(s);
}
void clear_advice(Session& s) {
  store::kasowanie_drada(s);
  store::kasowanie_nazwy_ra(s);
}
void clear_graphics(Session& s) {
  store::kasowanie_dgrafika(s);
  store::kasowanie_nazwy_gr(s);
}
void clear_sounds(Session& s) {
  store::kasowanie_dmelodie(s);
  store::kasowanie_nazwy_me(s);
}

// Unloading after a base file of the kind was deleted.
void unload_rules(Session& s) { store::dzialanie_w_bazie_regul(s, 5); }
void unload_models(Session& s) {
  store::kasowanie_nazwy_mo(s);
  store::kasowanie_dmodel(s);
  store::kasowanie_dmodel_r(s);
  store::kasowanie_dmodel_liniowy(s);
  store::kasowanie_dmodel_wielomianowy(s);
  store::kasowanie_m_fakt(s);
  store::kasowanie_argument_znany(s);
  store::kasowanie_modele_ekskluzywne(s);
}
void unload_constraints(Session& s) {
  store::kasowanie_nazwy_og(s);
  store::kasowanie_dogranicz(s);
}
void unload_uncertain_constraints(Session& s) {
  store::kasowanie_nazwy_op(s);
  store::kasowanie_dogranicz_p(s);
}
void unload_advice(Session& s) {
  store::kasowanie_nazwy_ra(s);
  store::kasowanie_drada(s);
}
// The negated conclusions' pictures and sounds stay.
void unload_graphics(Session& s) {
  s.store.nazwa_gr.clear();
  s.store.graphics.clear();
}
void unload_sounds(Session& s) {
  s.store.nazwa_me.clear();
  s.store.sounds.clear();
}

const char* const kProceed = "Do you wish to proceed with editing the base ";
const char* const kProceeding = "Proceeding with base editing";

const std::vector<BaseKind>& kinds() {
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
       .deleting = {.dialog = {{"Rule Base", "RU*.AUB"},
                               "Pick Rule Base for Deleting"},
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
       .deleting = {.dialog = {{"Model Base", "MO*.AUB"},
                               "Pick  Model Base for Deleting"},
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
       .creating = {.dialog = {{"Exact Constraint Base (EC*.AUB)", "EC*.AUB"},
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
                    .question_begins = "Do you really wish to delete the Uncertain Constraint Base ",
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
       .deleting = {.dialog = {{"Graphic Base", "GR*.AUB"},
                               "Pick a Graphic Base for deleting"},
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
       .deleting = {.dialog = {{"Sound Bases", "SO*.AUB"},
                               "Pick a Sound Base for deleting"},
                    .question_title = "Deleting the Sound Base",
                    .question_begins = "Do you really wish to delete the Sound Base  ",
                    .buttons = {"Yes", "No"},
                    .note_title = "Attention!",
                    .note_begins = "The Sound Base ",
                    .unload = unload_sounds}},
  };
  return all;
}

// Hands file F to a new editor window, with the file dialog that chose it.
bool edit_file(Session& s, const BaseKind& kind, const Dialog& dialog, const std::string& file) {
  s.shell.pamietana_nazwa.clear();
  s.shell.pamietana_nazwa.add({file});
  s.shell.dane_do_edycji.clear();
  s.shell.dane_do_edycji.add({file, kind.pattern, dialog.types, dialog.title});
  return windows::win_edycja_Create(s);
}

bool editing(Session& s, const BaseKind& kind) {
  const std::string file = s.port.file_open({kind.pattern, kind.editing.types, kind.editing.title});
  if (file.empty()) return false;
  // An edited model-base file counts as the model base's name from now on.
  if (kind.edit == 10090) s.store.nazwa_mo.add_front({file});
  return edit_file(s, kind, kind.editing, file);
}

bool creating(Session& s, const BaseKind& kind) {
  const Creating& c = kind.creating;
  if (c.clear != nullptr) c.clear(s);
  const std::string file = s.port.file_save({kind.pattern, c.dialog.types, c.dialog.title});
  if (file.empty()) return false;
  if (const std::optional<platform::FileError> error = platform::write_file(file, "")) {
    throw ui::RunTimeError(7000 + error->number,
                           "The file " + file + " can not be created: " + error->text +
                               ".\nName a file in a folder you may write to.");
  }
  if (kind.create == 10074) store::dzialanie_w_bazie_regul(s, 4);
  const std::string name = platform::file_name_part(file);
  s.port.note(c.note_title, c.note_begins + name + " has been created.");
  if (s.port.ask(c.question_title, c.question_begins + name + " ?", {"&YES", "&NO"}) != 1)
    return false;
  if (kind.create == 10131) {
    s.store.nazwa_gr.clear();
    s.store.nazwa_gr.add({file});
  }
  if (kind.create == 10142) {
    s.store.nazwa_me.clear();
    s.store.nazwa_me.add({file});
  }
  return edit_file(s, kind, c.dialog, file);
}

bool deleting(Session& s, const BaseKind& kind) {
  const Deleting& d = kind.deleting;
  const std::string file = s.port.file_open({kind.pattern, d.dialog.types, d.dialog.title});
  if (file.empty()) return false;
  const std::string name = platform::file_name_part(file);
  if (s.port.ask(d.question_title, d.question_begins + name + " ?", d.buttons) != 1) return false;
  platform::FileError why;
  if (!platform::delete_file(file, &why)) {
    throw ui::RunTimeError(7000 + why.number,
                           "The file " + file + " can not be deleted: " + why.text +
                               ".\nPick an existing base file that you may delete.");
  }
  s.port.note(d.note_title, d.note_begins + name + " has been deleted.");
  d.unload(s);
  return true;
}

}  // namespace

bool is_base_file_command(int id) {
  for (const BaseKind& k : kinds())
    if (id == k.edit || id == k.create || id == k.remove) return true;
  return false;
}

bool run_base_file_command(Session& s, int id) {
  for (const BaseKind& k : kinds()) {
    if (id == k.edit) return editing(s, k);
    if (id == k.create) return creating(s, k);
    if (id == k.remove) return deleting(s, k);
  }
  return false;
}

}  // namespace qorm::shell
