// QtPort: each port call as a Qt window, dialog or message box over the task window.
#include "ui/qt/qt_port.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "platform/program_path.h"
#include "platform/sound.h"
#include "ui/qt/about_box.h"
#include "ui/qt/advice_text_box.h"
#include "ui/qt/beside.h"
#include "ui/qt/choice_list_dialog.h"
#include "ui/qt/consultation_list_dialog.h"
#include "ui/qt/file_dialogs.h"
#include "ui/qt/import_choice_box.h"
#include "ui/qt/imported_facts_box.h"
#include "ui/qt/message_text.h"
#include "ui/qt/mnemonics.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/picture_file.h"
#include "ui/qt/radio_buttons_dialog.h"
#include "ui/qt/side_file_box.h"
#include "ui/qt/text.h"
#include "ui/qt/title_fit.h"
#include "ui/qt/value_dialog.h"

namespace qorm::ui::qt {
namespace {

// The caption of the step dialog 10031.
const char* const kStepTitle = "Chaining";

// Maps a dialog's exec() result to Closed: the dialog's own OK code gives Ok, its End code gives
// End, and any other result gives Cancel. Ok is checked first, so if the two codes were equal the
// result would read as Ok.
Closed closed_by(int result, int ok, int end) {
  if (result == ok) return Closed::Ok;
  if (result == end) return Closed::End;
  return Closed::Cancel;
}

// Runs a dialog, wide enough for its title, and gives how it closed.
int exec_fitted(QDialog& dialog) {
  // The title is fitted before exec(), which shows the dialog and does not return until it closes.
  fit_title(dialog);
  return dialog.exec();
}

}  // namespace

void QtPort::set_title(const std::string& title) { window_.set_title(title); }

void QtPort::set_menu(const std::vector<MenuItem>& menu) { window_.build_menu(menu); }

void QtPort::set_menu_enabled(int id, bool enabled) {
  // An id with no action in the menu is passed over without effect.
  if (QAction* action = window_.action(id)) action->setEnabled(enabled);
}

bool QtPort::menu_enabled(int id) const {
  const QAction* action = window_.action(id);
  // An id with no action reads as disabled.
  return action != nullptr && action->isEnabled();
}

void QtPort::close_program() { window_.close_program(); }

void QtPort::open_intro(const std::string& title, const std::string& picture) {
  window_.open_intro(title, picture);
}

void QtPort::pane_open() { window_.open_pane(); }

bool QtPort::pane_exists() const { return window_.pane() != nullptr; }

void QtPort::pane_write(const std::string& text) { window_.write_to_pane(text); }

void QtPort::pane_clear() { window_.clear_pane(); }

void QtPort::pane_close() { window_.close_pane(); }

void QtPort::note(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Information, to_qt(title), to_qt(text), QMessageBox::Ok, &window_);
  // The box is first fitted to its text, then fitted to its title by exec_fitted, and runs modal
  // over the task window.
  fit_text(box);
  exec_fitted(box);
}

// Gives the 1-based position of the clicked button among `buttons`, or 0 when the box closes
// without one of them; with an empty list none is added, so the answer is always 0.
int QtPort::ask(const std::string& title, const std::string& text,
                const std::vector<std::string>& buttons) {
  // A question without a text ("Next label?") says its title in the box too, not only above it.
  QMessageBox box(buttons.size() > 1 ? QMessageBox::Question : QMessageBox::Information,
                  to_qt(title), to_qt(text.empty() ? title : text), QMessageBox::NoButton,
                  &window_);
  QStringList captions;
  for (const std::string& button : buttons) captions << to_qt(button);
  captions = with_mnemonics(captions);
  std::vector<QAbstractButton*> added;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // The first button accepts, the last rejects, and those between have no role; a single button
    // is the first, so it accepts. With {"Yes", "No", "Cancel"}, Yes accepts, No has no role and
    // Cancel rejects.
    const QMessageBox::ButtonRole role =
        i == 0 ? QMessageBox::AcceptRole
               : (i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::NoRole);
    added.push_back(box.addButton(captions[static_cast<int>(i)], role));
  }
  // The first button is the default, so Return presses it; addButton with a caption makes a
  // QPushButton, which the cast relies on.
  if (!added.empty()) box.setDefaultButton(static_cast<QPushButton*>(added.front()));
  fit_text(box);
  exec_fitted(box);
  // The clicked button is found by pointer among those added; with {"Yes", "No", "Cancel"}, a
  // click on "No" matches the second and gives 2.
  for (std::size_t i = 0; i < added.size(); ++i)
    if (box.clickedButton() == added[i]) return static_cast<int>(i) + 1;
  return 0;
}

std::string QtPort::file_open(const FileDialog& dialog) { return open_file(&window_, dialog); }

std::string QtPort::file_save(const FileDialog& dialog) { return save_file(&window_, dialog); }

Closed QtPort::message_dialog(const std::string& heading, const std::vector<std::string>& lines,
                              bool has_end) {
  // The step dialog shows the lines with no selection under the title "Chaining"; the End button
  // is offered only when has_end is set.
  ConsultationListDialog dialog(&window_, kStepTitle, heading, lines,
                                ConsultationListDialog::Selection::None);
  dialog.show_end(has_end);
  return closed_by(exec_fitted(dialog), ConsultationListDialog::kContinue,
                   ConsultationListDialog::kEnd);
}

Answer<int> QtPort::radio_dialog(const RadioDialog& dialog) {
  RadioButtonsDialog shown(&window_, dialog);
  const bool ok = exec_fitted(shown) == QDialog::Accepted;
  // chosen() is returned on Cancel too and holds the last checked button; it is -1 when none was
  // ever checked, as QButtonGroup gives for no checked button.
  return {ok ? Closed::Ok : Closed::Cancel, shown.chosen()};
}

Answer<int> QtPort::pick_one(const ListDialog& dialog) {
  // Without an End button the plain choice list is used, and its choice counts only when the
  // dialog is accepted; otherwise the answer is 0.
  if (!dialog.has_end) {
    ChoiceListDialog shown(&window_, dialog.title, dialog.prompt, dialog.items, dialog.help);
    const bool ok = exec_fitted(shown) == QDialog::Accepted;
    return {ok ? Closed::Ok : Closed::Cancel, ok ? shown.chosen() : 0};
  }
  ConsultationListDialog shown(&window_, dialog.title, dialog.prompt, dialog.items,
                               ConsultationListDialog::Selection::One);
  const Closed closed = closed_by(exec_fitted(shown), ConsultationListDialog::kContinue,
                                  ConsultationListDialog::kEnd);
  const std::vector<int> rows = shown.selected();
  // selected() counts rows from 0 and the answer counts from 1: a first selected row of 2 gives 3,
  // while no selection, or any close other than Continue, gives 0.
  return {closed, closed == Closed::Ok && !rows.empty() ? rows.front() + 1 : 0};
}

Answer<std::vector<int>> QtPort::pick_many(const ListDialog& dialog) {
  ConsultationListDialog shown(&window_, dialog.title, dialog.prompt, dialog.items,
                               ConsultationListDialog::Selection::Many);
  const Closed closed = closed_by(exec_fitted(shown), ConsultationListDialog::kContinue,
                                  ConsultationListDialog::kEnd);
  // The rows go back as selected() gives them, not shifted by one as in pick_one, and the list is
  // empty unless the dialog closed by Continue.
  return {closed, closed == Closed::Ok ? shown.selected() : std::vector<int>{}};
}

Answer<std::string> QtPort::entry_dialog(const EntryDialog& dialog) {
  ValueDialog shown(&window_, dialog);
  const Closed closed = closed_by(exec_fitted(shown), ValueDialog::kOk, ValueDialog::kEnd);
  // The End code from a dialog that offered no End reads as Cancel, so this call never answers End
  // when has_end is false.
  if (closed == Closed::End && !dialog.has_end) return {Closed::Cancel, ""};
  // The value is taken only on Ok; End and Cancel give an empty text.
  return {closed, closed == Closed::Ok ? from_qt(shown.value()) : std::string()};
}

void QtPort::about_dialog(const AboutDialog& dialog) {
  AboutBox shown(&window_, dialog);
  exec_fitted(shown);
}

void QtPort::side_file_dialog(const SideFileDialog& dialog,
                              const std::function<bool(const std::string&)>& ok) {
  SideFileBox shown(&window_, dialog, ok);
  // run() is used instead of exec_fitted so that whatever the core's `ok` step throws inside the
  // event loop is thrown again here; that is why the title is fitted by hand first.
  fit_title(shown);
  shown.run();
}

void QtPort::advice_text_dialog(const AdviceTextDialog& dialog) {
  AdviceTextBox shown(&window_, dialog);
  exec_fitted(shown);
}

void QtPort::picture_dialog(const PictureDialog& dialog, const std::function<void()>& unreadable) {
  PictureBox shown(&window_, dialog, unreadable);
  // The title is fitted by hand for the same reason: run() stands in for exec_fitted so that
  // whatever `unreadable` throws reaches the caller.
  fit_title(shown);
  shown.run();
}

void QtPort::import_choice_dialog(const ImportChoiceDialog& dialog,
                                  const std::function<bool(const std::string&)>& ok) {
  ImportChoiceBox shown(&window_, dialog, ok);
  fit_title(shown);
  shown.run();
}

Closed QtPort::imported_facts_dialog(const ImportedFactsDialog& dialog) {
  ImportedFactsBox shown(&window_, dialog);
  // Only Accepted gives Ok; this dialog has no End, so every other close is Cancel.
  return exec_fitted(shown) == QDialog::Accepted ? Closed::Ok : Closed::Cancel;
}

WindowId QtPort::create_window(const WindowSetup& setup, WindowHandler handler) {
  // documents_ makes, keeps and finds the document windows by id; each call below looks up its
  // window there with at().
  return documents_.create(setup, std::move(handler));
}

void QtPort::destroy_window(WindowId window) { documents_.destroy(window); }

std::string QtPort::window_title(WindowId window) const {
  // The title is that of the window's MDI frame, not of its client widget.
  return from_qt(documents_.at(window).frame()->windowTitle());
}

void QtPort::set_window_title(WindowId window, const std::string& title) {
  documents_.at(window).frame()->setWindowTitle(to_qt(title));
}

void QtPort::maximize_window(WindowId window) {
  QMdiSubWindow* frame = documents_.at(window).frame();
  if (!frame->isMaximized()) frame->showMaximized();
}

Size QtPort::client_size(WindowId window) const {
  // The size is the client widget's own, not that of its MDI frame.
  const QWidget& client = documents_.at(window);
  return {client.width(), client.height()};
}

void QtPort::add_control(WindowId window, const Control& control) {
  // Controls, lists and editors are addressed by window and control id, and the window's own
  // client handles them.
  documents_.at(window).add_control(control);
}

bool QtPort::has_control(WindowId window, int id) const {
  return documents_.at(window).has_control(id);
}

void QtPort::move_control(WindowId window, int id, const Rect& rect) {
  documents_.at(window).move_control(id, rect);
}

void QtPort::set_text(WindowId window, int id, const std::string& text) {
  documents_.at(window).set_text(id, text);
}

std::string QtPort::text(WindowId window, int id) const { return documents_.at(window).text(id); }

void QtPort::list_clear(WindowId window, int id) { documents_.at(window).list_clear(id); }

void QtPort::list_append(WindowId window, int id, const std::vector<std::string>& entries) {
  documents_.at(window).list_append(id, entries);
}

std::optional<int> QtPort::list_selected(WindowId window, int id) const {
  return documents_.at(window).list_selected(id);
}

std::string QtPort::list_entry(WindowId window, int id, int index) const {
  return documents_.at(window).list_entry(id, index);
}

bool QtPort::editor_command(WindowId window, int id, EditorCommand command) {
  return documents_.at(window).editor_command(id, command);
}

bool QtPort::draw_picture(WindowId window, const std::string& file) {
  return documents_.at(window).draw_picture(file);
}

HelpWindow& QtPort::help_window() {
  // A modal dialog blocks every window but its own children: help asked for from one comes in a
  // help window of the dialog's, which goes when the dialog closes.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    // A new help window is made when there is none yet or when the last one belongs to another
    // modal dialog; the QPointer reads null once that window is gone.
    if (dialog_help_ == nullptr || dialog_help_->parentWidget() != modal)
      dialog_help_ = new HelpWindow(modal);
    return *dialog_help_;
  }
  // The task window's help window is made at the first call and then reused; if it is destroyed,
  // the QPointer reads null and a new one is made.
  if (help_ == nullptr) help_ = new HelpWindow(&window_);
  return *help_;
}

void QtPort::show_help(const std::string& file, const std::string& topic) {
  HelpWindow& help = help_window();
  // A dialog's help opens beside the dialog, so that the user reads it with the dialog in view.
  if (help.parentWidget() != &window_ && !help.isVisible())
    place_beside(help, *help.parentWidget());
  // The help file is given as an absolute path, resolved against the current directory at this
  // call.
  help.show_page(QFileInfo(host_file(file)).absoluteFilePath(), to_qt(topic));
}

std::optional<std::string> QtPort::play_sound(const std::string& file) {
  return platform::play_wave(file);
}

std::string QtPort::module_path() const { return platform::program_path(); }

}  // namespace qorm::ui::qt
