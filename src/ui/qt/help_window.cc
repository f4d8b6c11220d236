// The help window.
#include "ui/qt/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace qorm::ui::qt {
namespace {

// The item data role under which each contents entry keeps the character position of its heading's
// block in the browser's document; go_to_heading reads it back.
constexpr int kBlockPosition = Qt::UserRole;
// Contents entries below the top level are indented by this many blanks for each level.
constexpr int kIndentPerLevel = 3;
// The contents list's width when its entries are narrower.
constexpr int kContentsWidth = 320;
// The page shows at least this many lines, however little room a window beside a dialog has.
constexpr int kLeastLines = 10;

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("help"));
  setWindowTitle(QStringLiteral("qorm_AU Help"));
  // The size is set before the widgets are made, so that width() already gives 1000 when the
  // splitter's sizes are shared out below.
  resize(sizeHint());

  auto* contents_button = new QPushButton(QStringLiteral("&Contents"), this);
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
  auto* search_label = new QLabel(QStringLiteral("&Search:"), this);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  search_label->setBuddy(search_);
  auto* next = new QPushButton(QStringLiteral("Find &next"), this);
  found_ = new QLabel(this);
  found_->setObjectName(QStringLiteral("found"));
  contents_button->setObjectName(QStringLiteral("contents_button"));
  back->setObjectName(QStringLiteral("back"));

  contents_ = new QListWidget(this);
  contents_->setObjectName(QStringLiteral("contents"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("browser"));
  browser_->setOpenExternalLinks(true);
  // At least ten lines of the browser's font: with a line spacing of 16 pixels the page is never
  // lower than 160 pixels.
  browser_->setMinimumHeight(kLeastLines * browser_->fontMetrics().lineSpacing());

  auto* bar = new QHBoxLayout;
  for (QWidget* w :
       {static_cast<QWidget*>(contents_button), static_cast<QWidget*>(back),
        static_cast<QWidget*>(forward), static_cast<QWidget*>(search_label),
        static_cast<QWidget*>(search_), static_cast<QWidget*>(next), static_cast<QWidget*>(found_)})
    bar->addWidget(w);
  bar->addStretch();
  auto* split = new QSplitter(this);
  split->addWidget(contents_);
  split->addWidget(browser_);
  // With the 1000 pixels of the opening width, the contents list gets 320 and the page 680.
  split->setSizes({kContentsWidth, width() - kContentsWidth});
  auto* column = new QVBoxLayout(this);
  column->addLayout(bar);
  column->addWidget(split, 1);

  connect(contents_button, &QPushButton::clicked, this, &HelpWindow::go_to_start);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  // The contents list is rebuilt whenever the browser shows another source, so it follows Back and
  // Forward as well as new pages.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { fill_contents(); });
  connect(contents_, &QListWidget::itemActivated, this, &HelpWindow::go_to_heading);
  connect(contents_, &QListWidget::itemClicked, this, &HelpWindow::go_to_heading);
  connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::find_next);
  // "Not found" says it of the text searched for, and goes when that text changes.
  connect(search_, &QLineEdit::textChanged, found_, &QLabel::clear);
  connect(next, &QPushButton::clicked, this, &HelpWindow::find_next);
  // Both history buttons start disabled; the browser's backwardAvailable and forwardAvailable
  // signals enable them once there is history.
  back->setEnabled(false);
  forward->setEnabled(false);
}

void HelpWindow::show_page(const QString& path, const QString& topic) {
  // A window opened again starts without the search it was closed with.
  if (!isVisible()) search_->clear();
  QUrl url = QUrl::fromLocalFile(path);
  if (!topic.isEmpty()) url.setFragment(topic);
  // Only a different file is loaded. On the file already shown, the page is not loaded again: an
  // empty topic goes back to the top, and any other topic scrolls to its anchor.
  if (browser_->source().adjusted(QUrl::RemoveFragment) != url.adjusted(QUrl::RemoveFragment))
    browser_->setSource(url);
  else if (topic.isEmpty())
    browser_->verticalScrollBar()->setValue(0);
  else
    browser_->scrollToAnchor(topic);
  show();
  raise();
  activateWindow();
}

void HelpWindow::go_to_start() {
  const QUrl page = browser_->source().adjusted(QUrl::RemoveFragment);
  // The source is set again only when it had a fragment, which adds a history entry, so Back
  // returns to where the reader was. The page then goes to its top in either case.
  if (browser_->source() != page) browser_->setSource(page);
  browser_->verticalScrollBar()->setValue(0);
}

void HelpWindow::fill_contents() {
  contents_->clear();
  for (QTextBlock b = browser_->document()->begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    // A level of 0 marks a block that is no heading. Headings of levels 1 and 2 get no indent,
    // level 3 gets 3 blanks and level 4 gets 6.
    if (level == 0 || b.text().trimmed().isEmpty()) continue;
    auto* item = new QListWidgetItem(
        QString(kIndentPerLevel * (level > 1 ? level - 2 : 0), QLatin1Char(' ')) +
            b.text().trimmed(),
        contents_);
    item->setData(kBlockPosition, b.position());
  }
  // The widest entry, both frame edges and a vertical scroll bar. It is capped at half the window:
  // a window 1000 wide allows at most 500.
  const int widest = contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() +
                     contents_->verticalScrollBar()->sizeHint().width();
  contents_->setMinimumWidth(std::min(widest, width() / 2));
}

void HelpWindow::go_to_heading(QListWidgetItem* item) {
  // The cursor is put at the start of the heading's block, at the position stored by
  // fill_contents.
  QTextCursor cursor(browser_->document());
  cursor.setPosition(item->data(kBlockPosition).toInt());
  browser_->setTextCursor(cursor);
  // The heading at the top of the view: first to the end, then back to it.
  browser_->moveCursor(QTextCursor::End);
  browser_->setTextCursor(cursor);
  browser_->ensureCursorVisible();
}

void HelpWindow::find_next() {
  const QString text = search_->text();
  // An empty search does nothing and leaves the label as it was.
  if (text.isEmpty()) return;
  bool found = browser_->find(text);
  if (!found) {
    // The first find searches forward from the cursor. If it fails, one more search runs from the
    // start, so the search wraps round; failing again means the text is nowhere on the page.
    browser_->moveCursor(QTextCursor::Start);
    found = browser_->find(text);
  }
  found_->setText(found ? QString() : QStringLiteral("Not found"));
}

}  // namespace qorm::ui::qt
