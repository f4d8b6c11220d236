// The help window: the user's guide found beside the program after a base has been loaded from
// another folder, opened from the "&Help" menu at its start, from every inspection window's
// "&Help" button at its context page and from the "&Help" button of the modal list dialog while
// it is open, beside that dialog, with its contents, back and search, and screenshots; every
// contents entry shown whole, and no old search in a window opened again.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <filesystem>
#include <vector>

#include "desktop.h"
#include "modals.h"
#include "ui/ids.h"
#include "ui/qt/beside.h"

namespace qorm::gui_test {
namespace {

// The rule, model and both constraint bases of the bundled example, loaded from the menu, so
// that the current directory is the example's folder of bases.
struct Loaded {
  Loaded() {
    const QString bases = QStringLiteral(QORM_EXAMPLES "/BASES/");
    load(ui::menu::kRuleBaseLoading, {file(bases + "RUCAR.AUB"), ok(), no(), no(), no()});
    load(ui::menu::kModelBaseLoading, {file(QStringLiteral("MOCAR.AUB")), ok(), ok(), ok()});
    load(ui::menu::kConstraintBaseLoading,
         {file(QStringLiteral("ECCAR.AUB")), ok(), ok(), ok(), no()});
    load(ui::menu::kUncertainConstraintBaseLoading,
         {file(QStringLiteral("UCCAR.AUB")), ok(), ok(), ok(), no()});
  }
  ~Loaded() { std::filesystem::current_path(before); }
  static Modals::Step ok() { return button(QStringLiteral("OK")); }
  static Modals::Step no() { return button(QStringLiteral("No")); }
  void load(int id, std::vector<Modals::Step> steps) {
    Modals m(std::move(steps));
    d.window.action(id)->trigger();
    QVERIFY2(m.done(), qPrintable(QString::number(id)));
  }
  QWidget* help() const { return d.window.findChild<QWidget*>(QStringLiteral("help")); }
  QTextBrowser* browser() const {
    return help()->findChild<QTextBrowser*>(QStringLiteral("browser"));
  }

  std::filesystem::path before = std::filesystem::current_path();
  Desktop d;
};

// Whether the heading `text` stands in the browser's view.
bool in_view(QTextBrowser* browser, const QString& text) {
  for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() == 0 || b.text() != text) continue;
    QTextCursor at(b);
    return browser->viewport()->rect().contains(browser->cursorRect(at));
  }
  return false;
}

// The document window opened last.
QWidget* last_window(Desktop& d) {
  const QList<QMdiSubWindow*> frames = d.window.area().subWindowList(QMdiArea::CreationOrder);
  return frames.isEmpty() ? nullptr : frames.last()->widget();
}

// The screen as the user sees it: each window drawn at its place, each over those before it.
QPixmap screen_shot(const QList<QWidget*>& windows) {
  QPixmap shot(windows.front()->screen()->size());
  shot.fill(Qt::black);
  QPainter painter(&shot);
  for (QWidget* w : windows) painter.drawPixmap(w->frameGeometry().topLeft(), w->grab());
  return shot;
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void the_menu_opens_the_guide_beside_the_program_at_its_start();
  void every_inspection_windows_help_button_opens_the_context_page();
  void contents_back_and_search_find_their_way_in_the_guide();
  void the_list_dialogs_help_opens_beside_it_is_usable_and_leaves_it_as_it_was();
  void a_window_opens_beside_another_on_the_first_side_with_room();
  void every_contents_entry_shows_whole_and_a_reopened_window_has_no_old_search();
};

void HelpWindowTest::the_menu_opens_the_guide_beside_the_program_at_its_start() {
  Loaded l;
  QVERIFY(std::filesystem::current_path().string().ends_with("BASES"));
  QVERIFY(!std::filesystem::exists("qorm_AU.html"));
  l.d.window.action(ui::menu::kHelp)->trigger();
  QWidget* help = l.help();
  QVERIFY(help != nullptr);
  QTRY_VERIFY(help->isVisible());
  QCOMPARE(l.browser()->source(), QUrl::fromLocalFile(QApplication::applicationDirPath() +
                                                      QStringLiteral("/qorm_AU.html")));
  QCOMPARE(l.browser()->verticalScrollBar()->value(), 0);
  QVERIFY(help->grab().save(QStringLiteral(QORM_ARTIFACTS "/help_window.png")));
}

void HelpWindowTest::every_inspection_windows_help_button_opens_the_context_page() {
  Loaded l;
  for (int command :
       {ui::menu::kInspectingASingleRule, ui::menu::kInspectingBasicModels,
        ui::menu::kInspectingExtendedModels, ui::menu::kInspectingLinearModels,
        ui::menu::kInspectingPolynomialModels, ui::menu::kInspectingASingleConstraint,
        ui::menu::kInspectingASingleUncertainConstraint, ui::menu::kAskableConditions}) {
    l.d.window.action(command)->trigger();
    QWidget* window = last_window(l.d);
    QVERIFY(window != nullptr);
    if (l.help() != nullptr) l.help()->hide();
    click(window, "3");
    QTRY_VERIFY2(l.help() != nullptr && l.help()->isVisible(),
                 qPrintable(QString::number(command)));
    QCOMPARE(l.browser()->source().fragment(), QStringLiteral("context"));
    QVERIFY(in_view(l.browser(), QStringLiteral("Inspection windows")));
    QVERIFY(!in_view(l.browser(), QStringLiteral("Contents")));
    click(window, "1");
  }
  QVERIFY(l.help()->grab().save(QStringLiteral(QORM_ARTIFACTS "/help_window_context.png")));
}

void HelpWindowTest::contents_back_and_search_find_their_way_in_the_guide() {
  Loaded l;
  l.d.window.action(ui::menu::kHelp)->trigger();
  QWidget* help = l.help();
  QTextBrowser* browser = l.browser();

  auto* contents = help->findChild<QListWidget*>(QStringLiteral("contents"));
  QList<QListWidgetItem*> models =
      contents->findItems(QStringLiteral("The model base"), Qt::MatchEndsWith);
  QCOMPARE(models.size(), 1);
  QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                    contents->visualItemRect(models.first()).center());
  QVERIFY(in_view(browser, QStringLiteral("The model base")));
  QVERIFY(!in_view(browser, QStringLiteral("Contents")));

  browser->setSource(QUrl(QStringLiteral("#import")));
  QVERIFY(in_view(browser, QStringLiteral("Importing from an ODBC data source")));
  QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("back")), Qt::LeftButton);
  QCOMPARE(browser->source().fragment(), QString());

  // Opened at a place of another copy of the guide, "Contents" goes to that copy's start.
  const std::filesystem::path sources = std::filesystem::path(QORM_EXAMPLES).parent_path();
  l.d.port.show_help((sources / "docs/help/qorm_AU.html").string(), "context");
  QVERIFY(browser->verticalScrollBar()->value() > 0);
  QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("contents_button")),
                    Qt::LeftButton);
  QCOMPARE(browser->verticalScrollBar()->value(), 0);

  auto* search = help->findChild<QLineEdit*>(QStringLiteral("search"));
  QTest::keyClicks(search, QStringLiteral("ngraphics"));
  QTest::keyClick(search, Qt::Key_Return);
  QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("ngraphics"));
  const int first = browser->textCursor().position();
  QTest::keyClick(search, Qt::Key_Return);
  QVERIFY(browser->textCursor().position() > first);
  search->setText(QStringLiteral("no such words here"));
  QTest::keyClick(search, Qt::Key_Return);
  QCOMPARE(help->findChild<QLabel*>(QStringLiteral("found"))->text(), QStringLiteral("Not found"));
}

void HelpWindowTest::the_list_dialogs_help_opens_beside_it_is_usable_and_leaves_it_as_it_was() {
  Loaded l;
  QPointer<QWidget> help;
  QString topic;
  bool at_section = false;
  bool beside = false;
  bool usable = false;
  int help_windows = 0;
  int selected = -1;
  bool reopened_large = false;
  Modals m({[&](QWidget* dialog) {
              auto* list = dialog->findChild<QListWidget*>(QStringLiteral("10006"));
              list->setCurrentRow(2);  // the line of rule 11: 1, 10, 11, 12, 13, 2, ...
              click(dialog, "3");
              help = dialog->findChild<QWidget*>(QStringLiteral("help"));
              QVERIFY(help != nullptr && help->isVisible());
              auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("browser"));
              topic = browser->source().fragment();
              at_section = in_view(browser, QStringLiteral("Knowledge base analysis"));
              beside = !help->frameGeometry().intersects(dialog->frameGeometry()) &&
                       help->screen()->availableGeometry().contains(help->frameGeometry());
              QVERIFY(screen_shot({&l.d.window, dialog, help})
                          .save(QStringLiteral(QORM_ARTIFACTS "/help_window_dialog.png")));
              // A click through the window system, which a modal dialog holds back from every
              // window it does not own: "Contents" goes to the guide's start.
              auto* contents = help->findChild<QPushButton*>(QStringLiteral("contents_button"));
              QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                                contents->mapTo(help, contents->rect().center()));
              usable = browser->verticalScrollBar()->value() == 0;
              // Shut, and opened again beside the dialog moved to the screen's top left: as large
              // as it opens, up to the screen's edge, not as it was made to fit the first time.
              help->hide();
              dialog->move(dialog->screen()->availableGeometry().topLeft());
              click(dialog, "3");
              reopened_large =
                  help->size() == help->sizeHint() ||
                  help->frameGeometry().right() == help->screen()->availableGeometry().right();
              help_windows =
                  static_cast<int>(dialog->findChildren<QWidget*>(QStringLiteral("help")).size());
              selected = list->currentRow();
              click(dialog, "1");
            },
            Loaded::no()});
  l.d.window.action(ui::menu::kFlatteningAChosenRule)->trigger();
  QVERIFY(m.done());
  QCOMPARE(topic, QStringLiteral("analysis"));
  QVERIFY(at_section);
  QVERIFY(beside);
  QVERIFY(usable);
  QCOMPARE(help_windows, 1);
  QVERIFY(reopened_large);
  QCOMPARE(selected, 2);
  QVERIFY(
      l.d.window.pane()->toPlainText().contains(QStringLiteral("Results of flattening rule 11:")));
  QVERIFY(help == nullptr);  // it went with the dialog
}

void HelpWindowTest::a_window_opens_beside_another_on_the_first_side_with_room() {
  const QRect screen(0, 0, 1280, 900);
  const QSize wanted(500, 400);
  const QSize least(300, 200);
  const struct {
    const char* where;
    QRect other;
    QRect placed;
  } cases[] = {
      {"right, level with its top", {100, 100, 400, 300}, {500, 100, 500, 400}},
      {"right, up from the screen's foot", {100, 700, 400, 150}, {500, 500, 500, 400}},
      {"right, narrower than wanted", {100, 100, 800, 300}, {900, 100, 380, 400}},
      {"left", {1000, 100, 280, 300}, {500, 100, 500, 400}},
      {"left, narrower than wanted", {400, 100, 880, 300}, {0, 100, 400, 400}},
      {"below", {100, 100, 1100, 300}, {100, 400, 500, 400}},
      {"below, lower than wanted", {100, 200, 1100, 450}, {100, 650, 500, 250}},
      {"above", {100, 600, 1100, 300}, {100, 200, 500, 400}},
      {"over, no side has room", {100, 150, 1100, 600}, {400, 250, 500, 400}},
  };
  for (const auto& c : cases)
    QVERIFY2(ui::qt::beside(c.other, wanted, least, screen) == c.placed, c.where);
  // Larger than the screen: over it, and as large as the screen.
  QCOMPARE(ui::qt::beside({0, 0, 100, 100}, {2000, 2000}, {1500, 1000}, screen), screen);
}

void HelpWindowTest::every_contents_entry_shows_whole_and_a_reopened_window_has_no_old_search() {
  Desktop d;
  d.window.action(ui::menu::kHelp)->trigger();
  QWidget* help = d.window.findChild<QWidget*>(QStringLiteral("help"));
  QVERIFY(help != nullptr);
  QTRY_VERIFY(help->isVisible());
  auto* contents = help->findChild<QListWidget*>(QStringLiteral("contents"));
  QVERIFY(contents->count() > 10);
  // An entry's text is cut short where it and the margins the view leaves at both of its ends
  // are wider than what the view shows.
  const int margins =
      2 * (contents->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, contents) + 1);
  for (int row = 0; row < contents->count(); ++row) {
    const QString text = contents->item(row)->text();
    QVERIFY2(
        contents->fontMetrics().horizontalAdvance(text) + margins <= contents->viewport()->width(),
        qPrintable(text));
  }

  auto* search = help->findChild<QLineEdit*>(QStringLiteral("search"));
  auto* found = help->findChild<QLabel*>(QStringLiteral("found"));
  QTest::keyClicks(search, QStringLiteral("no such words here"));
  QTest::keyClick(search, Qt::Key_Return);
  QCOMPARE(found->text(), QStringLiteral("Not found"));
  help->close();
  d.window.action(ui::menu::kHelp)->trigger();
  QTRY_VERIFY(help->isVisible());
  QCOMPARE(search->text(), QString());
  QCOMPARE(found->text(), QString());
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::HelpWindowTest)
#include "help_window_test.moc"
