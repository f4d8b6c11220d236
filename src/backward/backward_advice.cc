// The advice offer of a backward consultation.
#include "backward/backward_advice.h"

#include <optional>
#include <vector>

#include "dialogs/advice_viewers.h"
#include "inference/chaining_state.h"
#include "platform/files.h"
#include "store/side_file_paths.h"

namespace qorm::backward {
namespace {

// The advice files attached to each of `numbers`, numbers in the order given and the entries of
// each in table order.
std::vector<std::string> advice_files(Session& s, const std::vector<int>& numbers) {
  std::vector<std::string> files;
  for (int no : numbers)
    s.store.advice.walk([&](const facts::advice& a) {
      if (a.no == no) files.push_back(a.file);
    });
  return files;
}

std::vector<int> rules_of(Session& s, const std::string& hypothesis) {
  std::vector<int> numbers;
  s.store.rule.walk([&](const facts::rule& r) {
    if (r.conclusion == hypothesis) numbers.push_back(r.no);
  });
  return numbers;
}

// The text of an advice file; nothing when it is missing or cannot be read, which the offer
// treats alike.
std::optional<std::string> advice_text(Session& s, const std::string& file) {
  const std::optional<std::string> path = store::nazwa_pelna_rady(s, file);
  if (!path) return std::nullopt;
  return platform::read_text_file(*path);
}

// Asks about one advice entry and, when the user wants it and its file can be read, shows it;
// true once shown.
bool offer(Session& s, const std::string& file) {
  s.port.pane_write("Do you wish to be advised?  ");
  if (s.port.ask("Choose:", "Do you wish to be advised?", {"Yes", "No"}) != 1) return false;
  const std::optional<std::string> text = advice_text(s, file);
  if (!text) return false;
  s.dialogs.dane_rada.clear();
  s.dialogs.dane_rada.add({*text});
  dialogs::dlg_czytanie_rady_Create(s);
  return true;
}

// Offers the files in turn; true when one was shown.
bool offer_each(Session& s, const std::vector<std::string>& files) {
  for (const std::string& file : files)
    if (offer(s, file)) return true;
  return false;
}

}  // namespace

void udziel_rady_wstecz(Session& s, const std::string& hypothesis) {
  const std::vector<std::string> rule_advice = advice_files(s, rules_of(s, hypothesis));
  if (!rule_advice.empty()) {
    if (!offer_each(s, rule_advice)) s.port.pane_write("    NO\n");
    return;
  }
  const std::optional<int> model = inference::jest_model_relacyjny(s, hypothesis);
  if (!model) return;
  const std::vector<std::string> model_advice = advice_files(s, {*model});
  if (!model_advice.empty() && !offer_each(s, model_advice)) s.port.pane_write("    NO\n\n");
}

}  // namespace qorm::backward
