// Modals: answers the modal dialogs and message boxes a call opens, one step for each in turn.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace qorm::gui_test {

// Watches for modal widgets while it lives; each new one gets the next step, which should close
// it. The steps run inside the modal loop of the call under test.
class Modals : public QObject {
 public:
  using Step = std::function<void(QWidget*)>;
  explicit Modals(std::vector<Step> steps);

  // True when every step has run.
  bool done() const { return next_ == steps_.size(); }

 private:
  void poll();

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QPointer<QWidget> last_;
  QTimer timer_;
};

// Clicks the child button named `id` (its control id) of `w`.
void click(QWidget* w, const char* id);
// Clicks the message-box button with the text `text`, mnemonic marks aside.
void click_text(QWidget* w, const QString& text);

// Answers a file dialog with `name`.
Modals::Step file(const QString& name);
// Closes a note or answers a question with its button `text`.
Modals::Step button(const QString& text);

}  // namespace qorm::gui_test
