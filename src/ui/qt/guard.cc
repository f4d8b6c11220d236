// The event boundary's last resort: an unhandled exception becomes a message box.
#include "ui/qt/guard.h"

#include <QMessageBox>
#include <QString>

namespace qorm::ui::qt {

void guarded(QWidget* parent, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    QMessageBox::critical(parent, QStringLiteral("qorm_AU"),
                          QStringLiteral("The command stopped because of an internal error:\n") +
                              QString::fromLocal8Bit(e.what()));
  }
}

}  // namespace qorm::ui::qt
