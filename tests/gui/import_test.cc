// The import from an external data source on the desktop: the choice of a data source and of a
// table, and the dialog of imported facts, against a private SQLite data source.
#include <QDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop.h"
#include "modals.h"
#include "testing/odbc_sources.h"
#include "testing/temp_dir.h"
#include "ui/ids.h"

namespace qorm::gui_test {
namespace {

// The golden scenario's case data, as the data source "patients", and a data source "broken"
// whose database cannot be opened.
struct Sources {
  // Members are built in declaration order, so dir exists before sources takes its path; swapping
  // the two field declarations would hand sources a directory not yet made.
  Sources() : sources(dir.path()) {
    // The SQL that fills the "patients" database is read from the golden scenario's import folder.
    std::ifstream in(std::filesystem::path(QORM_GOLDEN) / "import" / "cases.sql");
    std::stringstream sql;
    // The whole file goes into one string, which sql_statements then splits for the add call.
    sql << in.rdbuf();
    std::string why;
    // ok records only whether "patients" was added; the result of adding "broken" is not kept, so
    // the test checks ok before anything else.
    ok = sources.add("patients", "patients.db", testing::sql_statements(sql.str()), &why);
    // The database lies in a folder that does not exist, so choosing this source brings the error
    // dialog the second step expects.
    sources.add_unopened("broken", "no such folder/broken.db");
  }
  testing::TempDir dir;
  testing::OdbcSources sources;
  bool ok = false;
};

// Texts in row order; an empty list gives an empty QStringList.
QStringList entries(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

QListWidget* list(QWidget* dialog, const char* id) {
  // Widgets are found by object name, which carries the control id; a missing list gives null.
  return dialog->findChild<QListWidget*>(QLatin1String(id));
}

QString group(QWidget* dialog, const char* id) {
  const auto* box = dialog->findChild<QGroupBox*>(QLatin1String(id));
  // A missing group box gives an empty title, so the caption comparison fails instead of crashing.
  return box != nullptr ? box->title() : QString();
}

// True when the list lies inside its group box, below the caption.
bool inside(QWidget* dialog, const char* list_id, const char* group_id) {
  const QRect box = dialog->findChild<QGroupBox*>(QLatin1String(group_id))->geometry();
  const QRect shown = list(dialog, list_id)->geometry();
  // contains also accepts a list touching the box's edges; the strict top comparison rejects a
  // list starting on the box's top line, where the caption is drawn.
  return box.contains(shown) && shown.top() > box.top();
}

}  // namespace

class ImportTest : public QObject {
  Q_OBJECT

 private slots:
  void a_refused_source_is_explained_and_the_chosen_table_is_imported();
};

void ImportTest::a_refused_source_is_explained_and_the_chosen_table_is_imported() {
  Sources sources;
  // Without the "patients" source the later dialogs would not match, so the test stops here.
  QVERIFY(sources.ok);
  Desktop d;
  // The import item is enabled by hand, since no base is loaded in this test.
  d.port.set_menu_enabled(ui::menu::kImportingAskableData, true);

  QString choice_title, refused, table_title, summary_title;
  QStringList shown_sources, shown_tables, facts, arguments, skipped;
  bool first_selected = false, laid_out = true;
  // Five modal steps in order: the source choice, the refusal for "broken", the source choice
  // again, the table choice and the summary of imported facts.
  Modals m({[&](QWidget* w) {
              choice_title = w->windowTitle();
              shown_sources = entries(list(w, "10018"));
              // The first row, "broken" in the sorted list, is current when the dialog opens, so
              // OK picks the source that cannot be opened.
              first_selected = list(w, "10018")->currentRow() == 0;
              laid_out = laid_out && inside(w, "10018", "10013") &&
                         group(w, "10013") == QStringLiteral("Choose external data source");
              // Queued, so the click lands after this step returns to the dialog's event loop.
              QTimer::singleShot(0, w, [w] { click(w, "1"); });
            },
            [&](QWidget* w) {
              refused = w->windowTitle();
              // Accepting the refusal leads back to the source choice, which the third step
              // answers.
              qobject_cast<QDialog*>(w)->accept();
            },
            [&](QWidget* w) {
              // A double click is a click and then a second press that Qt reports as one.
              QListWidget* sources_list = list(w, "10018");
              // Row 1 is "patients".
              const QPoint at = sources_list->visualItemRect(sources_list->item(1)).center();
              QTest::mouseClick(sources_list->viewport(), Qt::LeftButton, {}, at);
              QTest::mouseDClick(sources_list->viewport(), Qt::LeftButton, {}, at);
            },
            [&](QWidget* w) {
              table_title = w->windowTitle();
              shown_tables = entries(list(w, "10018"));
              laid_out = laid_out && inside(w, "10018", "10013") &&
                         group(w, "10013") == QStringLiteral("Choose  data to be imported");
              // Row 1 is "case data", the table whose query the pane later shows.
              list(w, "10018")->setCurrentRow(1);
              QTimer::singleShot(0, w, [w] { click(w, "1"); });
            },
            [&](QWidget* w) {
              summary_title = w->windowTitle();
              facts = entries(list(w, "10014"));
              arguments = entries(list(w, "10016"));
              skipped = entries(list(w, "skipped"));
              // Each of the three lists must sit within its own group box.
              laid_out = laid_out && inside(w, "10014", "10013") && inside(w, "10016", "10015") &&
                         inside(w, "skipped", "skipped_group");
              click(w, "1");
            }});
  // The trigger runs the whole chain of modal loops and returns once the last dialog closes.
  d.window.action(ui::menu::kImportingAskableData)->trigger();

  // Every one of the five steps ran, so every dialog appeared.
  QVERIFY(m.done());
  QCOMPARE(choice_title, QStringLiteral("External data sources"));
  QCOMPARE(shown_sources, (QStringList{"broken", "patients"}));
  QVERIFY(first_selected);
  QCOMPARE(refused, QStringLiteral("Attention error!"));
  QCOMPARE(table_title, QStringLiteral("Data from external data source"));
  QCOMPARE(shown_tables, (QStringList{"archive", "case data"}));
  QCOMPARE(summary_title, QStringLiteral("Imported facts inspection"));
  QCOMPARE(facts, QStringList{"fever  0,8"});
  QCOMPARE(arguments, QStringList{"temperature = 38.5"});
  // Row 4's cough fact is reported as skipped, not stored.
  QCOMPARE(
      skipped,
      (QStringList{"Row 4: fact  cough  <Error loading>: the value is empty or cannot be read"}));
  QVERIFY(laid_out);
  // After an import the import item is disabled.
  QVERIFY(!d.window.action(ui::menu::kImportingAskableData)->isEnabled());
  // Only the one fact shown as imported is stored; the skipped row adds none.
  QCOMPARE(d.s.store.fact.size(), std::size_t{1});
  QCOMPARE(d.s.store.argument_known.first()->value, 38.5);
  // The query for the chosen table, its name quoted for the space, is written to the message pane.
  QVERIFY(d.window.pane()->toPlainText().contains(QStringLiteral("SELECT * FROM \"case data\"")));
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::ImportTest)
#include "import_test.moc"
