// The side-file commands: each a short algorithm run with the dialogs and texts of its item.
#include "shell/side_file_commands.h"

#include <optional>
#include <string>

#include "platform/paths.h"
#include "shell/file_steps.h"
#include "store/side_file_paths.h"
#include "ui/ids.h"
#include "windows/graphics_window.h"
#include "windows/side_file_viewers.h"

namespace qorm::shell {
namespace {

// Creating a text file: the note is `note_begins`, the file's name and `note_ends`; the question
// whether to edit it is `question_begins`, the name and " ?".
struct TextFileCreating {
  // The dialog that asks for the new file's name; the same dialog is then handed to the editor.
  ui::FileDialog dialog;
  const char* note_title;
  const char* note_begins;
  const char* note_ends;
  // Title of the question whether to edit; its text is question_begins, the file name and " ?".
  const char* question_title;
  const char* question_begins;
};

// Abstracts lie in a sibling of the directory of the bases; the file dialogs open there.
constexpr const char* kAbstracts = "..\\ABSTRACTS\\";

// The advice texts of the knowledge base: "..\ADVICES\" and its subdirectory named after the
// knowledge base when one is known.
std::string advice_folder(Session& s) {
  // With no known name the folder is "..\ADVICES\"; with the name kb it is "..\ADVICES\kb\".
  const std::optional<std::string> kb = store::czytaj_wyroznik(s);
  return "..\\ADVICES\\" + (kb ? *kb + "\\" : std::string());
}

bool create_text_file(Session& s, const TextFileCreating& c) {
  const std::string file = s.port.file_save(c.dialog);
  if (file.empty()) return false;
  // The empty file is made before the note and the question, so it stays even when the user
  // declines editing, in which case the command returns false.
  create_empty_file(file);
  const std::string name = platform::file_name_part(file);
  s.port.note(c.note_title, c.note_begins + name + c.note_ends);
  // Any answer other than 1 ends the command with false.
  if (s.port.ask(c.question_title, c.question_begins + name + " ?", {"&YES", "&NO"}) != 1)
    return false;
  // The editor's result becomes the command's result.
  return edit_file(s, file, c.dialog);
}

// The subdirectories are made and removed with the file dialog's own folder commands; whatever
// the dialog answers, the command is done.
bool folder_dialog(Session& s, const char* description, const char* title) {
  // The returned file name is not used, and the empty mask and filter pattern are passed as they
  // stand.
  s.port.file_open({"", {description, ""}, title});
  return true;
}

}  // namespace

// nullptr takes the place of a heading, and the dialog opens in the advice folder of the knowledge
// base known at this moment.
bool advice_subdirectories_and_text_files(Session& s) {
  return show_chosen_text(s,
                          {"*.hlp",
                           {"Advice File subdirectories, Advice Files", "*.hlp"},
                           "Inspection of advice files subdirectories and  files",
                           advice_folder(s)},
                          nullptr);
}

bool advice_subdirectory_creating(Session& s) {
  return folder_dialog(s, "Creating Advice Text File subdirectories",
                       "Creating Advice Text File subdirectories ");
}

// advice_folder is read when the dialog is built, so the folder follows the knowledge-base name
// held at that moment.
bool advice_text_file_creating(Session& s) {
  return create_text_file(
      s, {.dialog =
              {"*.hlp", {"Advice File (*.hlp)", "*.hlp"}, "Creating Advice File", advice_folder(s)},
          .note_title = "Creating Advice File",
          .note_begins = "New Advice File ",
          .note_ends = " has been created!",
          .question_title = "Creating Advice File",
          .question_begins = "Do you wish to proceed with editing the Advice File"});
}

// The deletion dialog starts in the same advice folder as the creation and inspection commands.
bool advice_text_file_deleting(Session& s) {
  return delete_chosen_file(
      s, file_deleting({"*.hlp",
                        {"Advice File (*.hlp)", "*.hlp"},
                        "Pick Advice File to be deleted",
                        advice_folder(s)},
                       "Deleting Advice File  ", "Do you really wish to delete the Advice File ",
                       "Advice Text File ", " has been deleted!"));
}

// The side files are chosen anywhere, so the knowledge-base name of the loaded bases stays: the
// chaining and the loading of further bases need it.
bool graphics_subdirectories_and_files(Session& s) {
  // No start folder is given here, unlike the advice and abstract commands.
  const std::string file = s.port.file_open({"*.bmp",
                                             {"Graphic File sudirectories, Graphic Files", "*.bmp"},
                                             "Inspecting Graphic File subdirectories or Graphic "
                                             "Files: "});
  if (file.empty()) return false;
  // dane_graf is cleared first so that the window finds the chosen path as its first fact.
  s.dialogs.dane_graf.clear();
  s.dialogs.dane_graf.add({file});
  windows::win_przeglad_grafiki_Create(s);
  return true;
}

bool graphics_subdirectory_creating(Session& s) {
  return folder_dialog(s, "Graphic File sudirectories",
                       "Creating or deleting Graphic File sudirectories  : ");
}

bool graphics_file_deleting(Session& s) {
  return delete_chosen_file(
      s, file_deleting(
             {"*.bmp", {"Graphic Files (*.bmp)", "*.bmp"}, "Pick the Graphic File to be deleted!"},
             "Delete the Graphic File", "Do you really wish to delete the Graphic File  ",
             "The Graphic File ", " has been deleted."));
}

// The chosen sound is played at once, with no parameter table in between.
bool sound_subdirectories_and_files(Session& s) {
  const std::string file =
      s.port.file_open({"*.wav",
                        {"Sound File sudirectories, Sound Files", "*.wav"},
                        "Inspecting Sound File sudirectories or listening to  Sound Files: "});
  if (file.empty()) return false;
  // A picked file gives true, whatever play_sound_file does with it.
  windows::play_sound_file(s, file);
  return true;
}

bool sound_subdirectory_creating(Session& s) {
  return folder_dialog(s, "Sound File sudirectories",
                       "Creating or deleting Sound File sudirectories : ");
}

bool sound_file_deleting(Session& s) {
  return delete_chosen_file(
      s, file_deleting(
             {"*.wav", {"Sound Files (*.wav)", "*.wav"}, "Pick the Sound File to be deleted!"},
             "Delete the Sound File", "Do you really wish to delete the Sound File ", "Sound File ",
             " has been deleted."));
}

// The dialog opens in kAbstracts.
bool abstract_inspection(Session& s) {
  return show_chosen_text(s,
                          {"*.abs",
                           {"Abstract Files (*.abs)", "*.abs"},
                           "Pick Abstract File for Inspection",
                           kAbstracts},
                          "Inspecting the Abstract Text File : ");
}

// One dialog value serves both the pick and the editor, so the editor gets the same mask, filters
// and title.
bool abstract_editing(Session& s) {
  const ui::FileDialog dialog{
      "*.abs", {"Abstract files (*.abs)", "*.abs"}, "Pick Abstract File for Editing", kAbstracts};
  const std::string file = s.port.file_open(dialog);
  if (file.empty()) return false;
  // The result of edit_file is ignored, so a picked file always gives true.
  edit_file(s, file, dialog);
  return true;
}

// The dialog title suggests naming the new file after the knowledge base with the .ABS extension;
// the same name is used in the note and in the question.
bool abstract_creating(Session& s) {
  return create_text_file(s,
                          {.dialog = {"*.abs",
                                      {"Abstract files (*.abs)", "*.abs"},
                                      "Declare name of new Abstract File: Knowledge_Base_Name.ABS ",
                                      kAbstracts},
                           .note_title = "New Abstract  File ",
                           .note_begins = "Abstract  File ",
                           .note_ends = " has been created.",
                           .question_title = "Editing new Abstract  File",
                           .question_begins = "Would you like to edit the file "});
}

// Deleting uses the same folder and *.abs filter as inspecting, editing and creating.
bool abstract_deleting(Session& s) {
  return delete_chosen_file(s, file_deleting({"*.abs",
                                              {"Abstract files (*.abs)", "*.abs"},
                                              "Pick Abstract File to be Deleted!",
                                              kAbstracts},
                                             "Deleting the Abstract Fle",
                                             "Do you really wish to delete the Abstract File",
                                             "Abstract File ", " has been deleted!"));
}

}  // namespace qorm::shell
