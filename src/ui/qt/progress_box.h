// The progress dialog of a long test: QProgressDialog, shown only once the work has run long.
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>
#include <memory>
#include <string>

#include "ui/progress.h"

namespace qorm::ui::qt {

// The parent must outlive the box.
class ProgressBox {
 public:
  explicit ProgressBox(QWidget* parent) : parent_(parent) {}

  void begin(const std::string& title);
  // False once Cancel has been pressed.
  bool step(const ProgressStep& step);
  void end();

 private:
  QWidget* parent_;
  std::string title_;
  QElapsedTimer started_;
  QElapsedTimer shown_;  // since the dialog last took the user's events
  std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace qorm::ui::qt
