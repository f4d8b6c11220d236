// The viewers on the desktop: the graphics window opened from the menu, and the picture that a
// consultation of the bundled knowledge base offers, checked from grabs of what is drawn; a
// sound of the bundled knowledge base picked and played.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "desktop.h"
#include "modals.h"
#include "testing/in_directory.h"
#include "ui/ids.h"
#include "windows/side_file_viewers.h"

namespace qorm::gui_test {
namespace {

QString example(const char* path) {
  return QString::fromStdString((std::filesystem::path(QORM_EXAMPLES) / path).string());
}

// Answers a file dialog with `name`.
void type_file(QWidget* w, const QString& name) {
  auto* edit = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(edit != nullptr);
  edit->setText(name);
  QTest::keyClick(edit, Qt::Key_Return);
}

// The number of sample points of `shot` that differ from `picture` stretched over the whole of
// it, pixels copied: the centre of each source pixel's block, except inside `skip` (a control
// over the picture). `samples` counts the points compared.
int differences(const QImage& shot, const QImage& picture, const QRect& skip, int& samples) {
  const QImage seen = shot.convertToFormat(QImage::Format_RGB32);
  const QImage source = picture.convertToFormat(QImage::Format_RGB32);
  int wrong = 0;
  samples = 0;
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QPoint at((2 * x + 1) * seen.width() / (2 * source.width()),
                      (2 * y + 1) * seen.height() / (2 * source.height()));
      if (skip.contains(at)) continue;
      ++samples;
      if (seen.pixel(at) != source.pixel(x, y)) ++wrong;
    }
  }
  return wrong;
}

// True when `window`'s grab shows `file` stretched over all of it.
bool shows_stretched(QWidget* window, const QString& file, const QRect& skip = {}) {
  const QImage picture(file);
  if (picture.isNull()) return false;
  int samples = 0;
  const int wrong = differences(window->grab().toImage(), picture, skip, samples);
  return samples > picture.width() * picture.height() / 2 && wrong == 0;
}

// The graphics window, once it is open.
QWidget* graphics_window(Desktop& d) {
  for (QMdiSubWindow* frame : d.window.area().subWindowList())
    if (frame->windowTitle() == QStringLiteral("Inspection of graphics") && frame->isVisible())
      return frame->widget();
  return nullptr;
}

// "Graphics Subdirectories and  Files", enabled as the load of a graphics base leaves it: the
// picture it shows is picked anywhere.
void show_any_picture(Desktop& d) {
  QAction* item = d.window.action(ui::menu::kGraphicsSubdirectoriesAndFiles);
  item->setEnabled(true);
  item->trigger();
}

}  // namespace

class ViewersTest : public QObject {
  Q_OBJECT

 private slots:
  void a_picture_from_the_menu_fills_the_graphics_window_at_every_size();
  void a_file_that_is_no_picture_is_named_once_and_the_window_stays_blank();
  void a_consultation_shows_the_picture_it_offers();
  void a_picked_sound_is_played_and_the_program_named();
};

void ViewersTest::a_picture_from_the_menu_fills_the_graphics_window_at_every_size() {
  Desktop d;
  const QString key = example("GRAPHICS/CAR/key.bmp");
  QString question;
  Modals m({[&](QWidget* w) { type_file(w, key); },
            [&](QWidget* w) {
              question = qobject_cast<QMessageBox*>(w)->text();
              click_text(w, QStringLiteral("No"));
            }});
  show_any_picture(d);
  // The question comes once the first paint is over, from the event loop.
  QTRY_VERIFY(m.done());
  QCOMPARE(question, QStringLiteral("Do you wish to close the graphics window?"));
  QWidget* window = graphics_window(d);
  QVERIFY(window != nullptr);
  QTRY_VERIFY(qobject_cast<QMdiSubWindow*>(window->parentWidget())->isMaximized());
  const QSize before = window->size();
  QVERIFY(shows_stretched(window, key));
  window->grab().save(QStringLiteral(QORM_ARTIFACTS "/graphics_window.png"));

  // A larger task window: the maximized graphics window follows it and is drawn again, stretched
  // to its new size, without a second question.
  d.window.resize(d.window.width() + 200, d.window.height() + 150);
  QTRY_VERIFY(window->size() != before);
  QTest::qWait(50);
  QVERIFY(shows_stretched(window, key));
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QVERIFY(d.s.dialogs.dane_graf.empty());
}

void ViewersTest::a_file_that_is_no_picture_is_named_once_and_the_window_stays_blank() {
  Desktop d;
  const QString text = example("ADVICES/CAR/fuel.hlp");
  QString note;
  Modals m({[&](QWidget* w) { type_file(w, text); },
            [&](QWidget* w) {
              note = qobject_cast<QMessageBox*>(w)->text();
              click_text(w, QStringLiteral("OK"));
            }});
  show_any_picture(d);
  QTRY_VERIFY(m.done());
  QVERIFY2(note.contains(QStringLiteral("fuel.hlp can not be shown")), qPrintable(note));
  QWidget* window = graphics_window(d);
  QVERIFY(window != nullptr);
  // Repainted, it asks nothing and names the file no more.
  window->update();
  QTest::qWait(100);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shot.pixel(shot.width() / 2, shot.height() / 2), shot.pixel(1, 1));
}

void ViewersTest::a_consultation_shows_the_picture_it_offers() {
  Desktop d;
  const QString key = example("GRAPHICS/CAR/key.bmp");
  bool drawn = false;
  QString asked;
  // Answers everything as the user of a short consultation does: the immobiliser is suspected,
  // every condition is certain, the picture is wanted, everything else is declined.
  const Modals::Step user = [&](QWidget* w) {
    const QString title = w->windowTitle();
    auto* box = qobject_cast<QMessageBox*>(w);
    if (w->objectName() == QStringLiteral("file_dialog")) {
      type_file(w, example(title.contains(QStringLiteral("Graphics")) ? "BASES/GRCAR.AUB"
                                                                      : "BASES/RUCAR.AUB"));
    } else if (title == QStringLiteral("Graphics file inspection")) {
      QTest::qWait(50);
      const QRect end = w->findChild<QPushButton*>(QStringLiteral("1"))->geometry();
      drawn = shows_stretched(w, key, end.adjusted(-2, -2, 2, 2));
      w->grab().save(QStringLiteral(QORM_ARTIFACTS "/consultation_picture.png"));
      click(w, "1");
    } else if (title == QStringLiteral("Narrow-sense hypotheses")) {
      auto* list = w->findChild<QListWidget*>(QStringLiteral("10032"));
      const auto found = list->findItems(QStringLiteral("immobiliser_active"), Qt::MatchExactly);
      QCOMPARE(found.size(), 1);
      list->setCurrentItem(found.front());
      click(w, "1");
    } else if (title == QStringLiteral("Declare CF value")) {
      w->findChild<QLineEdit*>(QStringLiteral("10004"))->setText(QStringLiteral("1"));
      click(w, "1");
    } else if (box != nullptr && box->buttons().size() > 1) {
      const bool picture = box->text() == QStringLiteral("Do you wish to  see the graphics?");
      if (picture) asked = box->text();
      for (QAbstractButton* button : box->buttons()) {
        const QString answer = button->text().remove(QLatin1Char('&')).toLower();
        if (answer == (picture ? QStringLiteral("yes") : QStringLiteral("no"))) button->click();
      }
    } else if (auto* step = w->findChild<QPushButton*>(QStringLiteral("1")); step != nullptr) {
      step->click();
    } else {
      qobject_cast<QDialog*>(w)->accept();
    }
  };
  {
    // The rule base (its file, its note and three declined tests), then the graphics base.
    Modals m(std::vector<Modals::Step>(7, user));
    d.window.action(ui::menu::kRuleBaseLoading)->trigger();
    d.window.action(ui::menu::kGraphicsBaseLoading)->trigger();
    QVERIFY(m.done());
  }
  QVERIFY(d.s.store.nazwa_gr.size() == 1);
  Modals m(std::vector<Modals::Step>(60, user));
  d.window.action(ui::menu::kBackwardChaining)->trigger();
  QCOMPARE(asked, QStringLiteral("Do you wish to  see the graphics?"));
  QVERIFY(drawn);
}

void ViewersTest::a_picked_sound_is_played_and_the_program_named() {
  testing::InDirectory bases(std::filesystem::path(QORM_EXAMPLES) / "BASES");
  Desktop d;
  d.s.store.wyroznik.add({"CAR"});
  d.s.store.nazwa_me.add({"SOCAR.AUB"});
  d.s.store.sounds.add({6, "click.wav"});
  d.s.store.sounds.add({7, "grind.wav"});
  QStringList listed;
  bool open_after_nothing = false;
  Modals m({[&](QWidget* dialog) {
    auto* list = dialog->findChild<QComboBox*>(QStringLiteral("10042"));
    for (int i = 0; i < list->count(); ++i) listed << list->itemText(i);
    // "&OK" with nothing chosen plays nothing and keeps the dialog.
    click(dialog, "10039");
    open_after_nothing = dialog->isVisible();
    list->setCurrentIndex(0);
    click(dialog, "10039");
  }});
  windows::dlg_przesluchanie_dzwieku_Create(d.s);
  QVERIFY(m.done());
  QVERIFY(open_after_nothing);
  QCOMPARE(listed, (QStringList{"click.wav", "grind.wav"}));
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  const QString pane = d.window.pane()->toPlainText();
  QVERIFY2(pane.contains(QStringLiteral("viewers_test")), qPrintable(pane));
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::ViewersTest)
#include "viewers_test.moc"
