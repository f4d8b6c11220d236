// Modals: a timer inside the modal loops that hands each new modal widget to its step.
#include "modals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace qorm::gui_test {

Modals::Modals(std::vector<Step> steps) : steps_(std::move(steps)) {
  connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
  timer_.start(10);
}

void Modals::poll() {
  if (done()) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || modal == last_ || !modal->isVisible()) return;
  last_ = modal;
  steps_[next_++](modal);
}

void click(QWidget* w, const char* id) {
  auto* button = w->findChild<QAbstractButton*>(QString::fromLatin1(id));
  QVERIFY2(button != nullptr, id);
  // Near the left edge: a radio button takes clicks only on its indicator and text, however
  // wide its layout makes it.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void click_text(QWidget* w, const QString& text) {
  // Mnemonic marks do not count: a question's "Yes" shows as "&Yes".
  const QString wanted = QString(text).remove(QLatin1Char('&'));
  for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
    if (button->text().remove(QLatin1Char('&')) == wanted) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

Modals::Step file(const QString& name) {
  return [name](QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit != nullptr);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

Modals::Step button(const QString& text) {
  return [text](QWidget* w) { click_text(w, text); };
}

}  // namespace qorm::gui_test
