// Pictures and sounds attached to an established conclusion, offered to the user.
#include "inference/attachments.h"

#include <functional>
#include <optional>
#include <vector>

#include "dialogs/picture_viewer.h"
#include "dialogs/sound_playback.h"
#include "inference/chaining_state.h"
#include "store/side_file_paths.h"

namespace qorm::inference {
namespace {

using Attachments = FactTable<facts::attachment>;

bool choose(Session& s, const std::string& question) {
  return s.port.ask("Choose:", question, {"Yes", "No"}) == 1;
}

// The attachments of number `no`, in table order.
std::vector<std::string> files_of(Attachments& table, int no) {
  std::vector<std::string> files;
  table.walk([&](const facts::attachment& a) {
    if (a.no == no) files.push_back(a.file);
  });
  return files;
}

// One source of candidates: the numbers whose attachments in `table` are offered with
// `question`. `offer` is asked for each file in turn and returns true once one is used.
struct Source {
  std::vector<int> numbers;
  Attachments* table;
  const char* question;
};

// Numbers are taken in their given order and, within each, files in table order; the first
// accepted offer stops the search.
bool offer_from(const Source& source,
                const std::function<bool(const std::string& file, const char* question)>& offer) {
  for (int no : source.numbers)
    for (const std::string& file : files_of(*source.table, no))
      if (offer(file, source.question)) return true;
  return false;
}

// With `shown_only`, only rules whose semaphore is 1 count; a number shared by several such rules
// appears once per rule, so its files are offered again.
std::vector<int> rules_of(Session& s, const std::string& k, bool shown_only) {
  std::vector<int> numbers;
  s.store.rule.walk([&](const facts::rule& r) {
    if (r.conclusion == k && (!shown_only || r.semaphore == 1)) numbers.push_back(r.no);
  });
  return numbers;
}

std::vector<int> relational_model_of(Session& s, const std::string& k) {
  // Without a relational model the list is empty and `offer_from` asks nothing.
  const std::optional<int> no = jest_model_relacyjny(s, k);
  return no ? std::vector<int>{*no} : std::vector<int>{};
}

}  // namespace

// Pictures of k's shown rules are offered before those of its relational model; the first picture
// shown ends the offers.
void wyswietl_grafike(Session& s, const std::string& k, double cf) {
  // A cf of exactly 0 still counts as plain, while a cf of -0.2, say, draws on `ngraphics`.
  const bool plain = cf >= 0.0;
  Attachments& table = plain ? s.store.graphics : s.store.ngraphics;
  // With an empty table no question is asked at all.
  if (table.empty()) return;
  const char* question = "Do you wish to  see the graphics?";
  const auto offer = [&](const std::string& file, const char* q) {
    // Cleared before every question, so `dane_graf` holds at most the one path about to be shown,
    // and nothing after a refusal.
    s.dialogs.dane_graf.clear();
    if (!choose(s, q)) return false;
    const std::optional<std::string> path =
        store::first_existing(store::nazwa_pelna_grafiki(s, file));
    // A refusal or a missing file returns false, so `offer_from` goes on to the next file.
    if (!path) return false;
    s.dialogs.dane_graf.add({*path});
    dialogs::dlg_przeglad_grafiki_Create(s);
    return true;
  };
  if (offer_from({rules_of(s, k, true), &table, question}, offer)) return;
  offer_from({relational_model_of(s, k), &table, question}, offer);
}

void przesluchaj_melodie(Session& s, const std::string& k, double cf) {
  const bool plain = cf >= 0.0;
  Attachments& table = plain ? s.store.sounds : s.store.nsounds;
  if (table.empty()) return;
  const auto offer = [&](const std::string& file, const char* q) {
    if (!choose(s, q)) return false;
    const std::optional<std::string> path =
        store::first_existing(store::nazwa_pelna_melodii(s, file));
    if (!path) return false;
    przesluchaj(s, *path);
    return true;
  };
  // The relational model's sounds are offered only when no rule's sound was played.
  if (offer_from({rules_of(s, k, false), &table, "Do you wish to listen to the sound?"}, offer))
    return;
  offer_from(
      {relational_model_of(s, k), &table,
       plain ? "Do you wish to listen to the sound?" : "Do you wish to  listen to the melody?"},
      offer);
}

void przesluchaj(Session& s, const std::string& path) { dialogs::play_sound(s, path); }

}  // namespace qorm::inference
