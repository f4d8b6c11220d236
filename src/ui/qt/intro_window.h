// The intro window: the program's picture, drawn stretched over the whole client area.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

namespace qorm::ui::qt {

// Lives in a sub-window of the task window; Escape and Enter close that sub-window as its close
// box does (Escape also through a shortcut of the task window, wherever the focus is).
class IntroWindow : public QWidget {
 public:
  // `picture` is a path text looked up each time the window paints; `closed` runs when the user
  // closes the window.
  IntroWindow(const std::string& picture, std::function<void()> closed);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::string picture_;
  std::function<void()> closed_;
};

}  // namespace qorm::ui::qt
