// The report, summary and askables-file commands.
#include "shell/report_commands.h"

#include <string>

#include "platform/paths.h"
#include "shell/file_steps.h"
#include "store/askables_file.h"
#include "store/section_binding.h"
#include "windows/text_window.h"

namespace qorm::shell {
namespace {

// Why a picked file was not taken as a report; the report text stays as it was.
void note_no_report(Session& s, const std::string& file, const std::string& why) {
  // Only the name part of the file is shown, and `why` is put between the heading line and the
  // fixed advice, so each caller's reason ends up inside one note.
  s.port.note("Attention error!",
              "The file " + platform::file_name_part(file) + " can not be read as a report:\n" +
                  why +
                  "\n\nThe report text in memory has not been changed. Pick a report file "
                  "(*.rpt) that a consultation or a diagnosis has saved.");
}

}  // namespace

// The report file is read aside, so that a file that cannot be read, or is no report, leaves
// the user's unsaved report text whole; only a report read in full takes its place.
bool report_inspection(Session& s) {
  // Only *.rpt files are offered; an empty result means the dialog was cancelled, and then nothing
  // has been read or changed.
  const std::string file = s.port.file_open(
      {"*.rpt", {"Report Text Files (*.rpt)", "*.rpt"}, "Pick Report to be Inspected! "});
  if (file.empty()) return false;
  // Rows are loaded into this local table rather than into the store, so a load that fails
  // partway, such as a kept row followed by an unclosed string, leaves s.store.tekst_raportu
  // untouched.
  FactTable<facts::Str> read;
  store::LoadError error;
  if (!store::load_section(store::make_section({store::bind("tekst_raportu", read)}), file,
                           error)) {
    // The reason is built from the loader's reason, the text of the bad line and the message for
    // the error number, and an empty part is skipped; for example, reason "x" with no line text
    // gives "x.\n" and then the number's message.
    std::string why = error.reason.empty() ? "" : error.reason + ".\n";
    if (!error.line.text.empty()) why += error.line.text + "\n";
    note_no_report(s, file, why + store::load_error_message(error.number));
    return false;
  }
  // A file that loads without error but has no tekst_raportu fact, such as an empty file, is
  // refused as well, because the window below is handed the first row.
  if (read.empty()) {
    note_no_report(s, file, "It holds no report text.");
    return false;
  }
  // The old text is cleared only at this point, and the rows are moved in in file order; `read`
  // keeps its moved-from rows until return.
  s.store.tekst_raportu.clear();
  for (facts::Str& row : read.rows()) s.store.tekst_raportu.add(std::move(row));
  // dane_str is cleared so that the window's parameter is this report's first row; the emptiness
  // check above makes first() non-null here.
  s.dialogs.dane_str.clear();
  s.dialogs.dane_str.add({s.store.tekst_raportu.first()->value});
  windows::win_przeglad_Create(s);
  return true;
}

// Only the *.rpt dialog and the texts of the question and note are given here; the result is
// whatever delete_chosen_file returns.
bool report_deleting(Session& s) {
  return delete_chosen_file(
      s, file_deleting(
             {"*.rpt", {"Report Text Files (*.rpt)", "*.rpt"}, "Pick Report to be Deleted! "},
             "Deleting report", "Do you really wish to delete the report  ", "Report ",
             " has been deleted!"));
}

// Offers *.txt files and passes the heading text that goes with the shown file; the result is
// whatever show_chosen_text returns.
bool summary_reading(Session& s) {
  return show_chosen_text(s,
                          {"*.txt", {"Summary:(*.txt)", "*.txt"}, "Summary Report to be inspected"},
                          "Summary Report to be inspected: ");
}

bool summary_deleting(Session& s) {
  return delete_chosen_file(
      s, file_deleting({"*.txt", {"Summary:(*.txt)", "*.txt"}, "Pick the summary to be deleted! "},
                       "Deleting the Summary Report ",
                       "Do you really wish to delete the Summary Report ", "The Summary Report  ",
                       " has been deleted."));
}

// store::zachowaj is relied on to leave the written file's full path as the first fact of
// nazwa_pliku_war_arg; when there is none, for example after a cancelled dialog, no note is shown
// and the result is false.
bool askables_file_creating(Session& s) {
  store::zachowaj(s);
  const facts::Str* written = s.store.nazwa_pliku_war_arg.first();
  if (written == nullptr) return false;
  s.port.note("Creating new Askable Conditions and Arguments File",
              "New Askable Conditions and Arguments File " + written->value + " has been created.");
  // The name is dropped after the note so that a later run does not announce this file again; that
  // run reports a file only if zachowaj writes one.
  s.store.nazwa_pliku_war_arg.remove_first();
  return true;
}

bool askables_file_reading(Session& s) {
  return show_chosen_text(s,
                          {"*.txt",
                           {"Askable Conditions and Arguments File (*.txt)", "*.txt"},
                           "Pick the file to be inspected"},
                          "Inspection of Askable Conditions and Arguments File ");
}

bool askables_file_deleting(Session& s) {
  return delete_chosen_file(
      s, file_deleting({"*.txt",
                        {"Askable Conditions and Arguments File (*.txt)", "*.txt"},
                        "Pick the file to be deleted"},
                       "Deleting the Askable Conditions and Arguments File",
                       "Do you really wish to delete the Askable Conditions and Arguments "
                       "File  ",
                       "Askable conditions and arguments file ", " has been deleted."));
}

}  // namespace qorm::shell
