// The help window: the user's guide in a browser with its contents, back and search.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QWidget>

namespace qorm::ui::qt {

// A window of its own beside the task window, not modal: the user reads it while working.
class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* parent);

  // The size it opens at, wherever it opens, whatever it was shrunk to before.
  QSize sizeHint() const override { return {1000, 680}; }

  // Shows the HTML file `path` (absolute) at the anchor `topic`, "" for its start, and brings
  // the window to the front.
  void show_page(const QString& path, const QString& topic);

  QTextBrowser& browser() { return *browser_; }

 private:
  // The start of the page shown, where the guide has its contents; Back returns from there.
  void go_to_start();
  // The contents list: one entry for each heading of the page shown, indented by its level, and
  // never narrower than the longest of them, up to half the window.
  void fill_contents();
  void go_to_heading(QListWidgetItem* item);
  // Finds the next place of the search text, from the top again after the last one.
  void find_next();

  QListWidget* contents_;
  QTextBrowser* browser_;
  QLineEdit* search_;
  QLabel* found_;
};

}  // namespace qorm::ui::qt
