// Bases with odd names, operations and shapes: every store operation runs over them to its end.
#include <gtest/gtest.h>

#include <random>

#include "store/askable_conditions.h"
#include "store/askables_file.h"
#include "store/attachment_bases.h"
#include "store/constraint_bases.h"
#include "store/lists.h"
#include "store/model_base.h"
#include "store/model_lists.h"
#include "store/naming_checks.h"
#include "store/rule_base.h"
#include "store/side_file_paths.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::store {
namespace {

using facts::Strings;

// Names that the operations treat specially, and some that no one expects.
const char* const kNames[] = {"",    "n",   "nn",      "No condition", "nNo condition", "a",
                              "na",  "nna", "5",       " 7 ",          "-1E3",          "inf",
                              "NaN", "1,5", "x\"y\\z", "\xb9\xe6",     "line\nfeed",    "A",
                              "a b", "0"};
const char* const kOperations[] = {"+", "-", "/", "sqrt", ">", "<,<", "min_list", "??", "", "="};

// Empty, repeated and unusual symbols are mixed with ordinary operators, so each operation also
// meets operation texts it may not recognise.
struct Odd {
  std::mt19937 random;
  explicit Odd(unsigned seed) : random(seed) {}

  // Each draw advances the shared generator, so the order of calls in fill decides which name
  // every field gets.
  std::string name() { return kNames[random() % std::size(kNames)]; }
  std::string op() { return kOperations[random() % std::size(kOperations)]; }
  // Holds 0 to 4 names, the empty list included; each is drawn on its own, so one list may repeat
  // a name.
  Strings names() {
    Strings out(random() % 5);
    for (std::string& n : out) n = name();
    return out;
  }
  // Twelve rows go into each table, and i keeps the row numbers distinct while names repeat; each
  // of the last six tables gets a single row.
  void fill(Tables& t) {
    for (int i = 0; i < 12; ++i) {
      t.rule.add({static_cast<int>(random() % 5), name(), names(), 1, name()});
      t.fact.add({name(), name()});
      t.model_b.add({i, name(), name(), name(), op(), name(), 1, name()});
      t.model_e.add({i, name(), name(), op(), names(), 1, name()});
      t.model_lin.add({i, name(), name(), names(), names(), 1, name()});
      t.model_poly.add({i, name(), name(), name(), names(), {1, -2}, 1, name()});
      t.argument_known.add({name(), 1.5});
      t.constraint.add({static_cast<int>(random() % 3), names()});
      t.advice.add({i, name()});
      t.graphics.add({i, name()});
      t.sounds.add({i, name()});
    }
    // The fixed prefix goes before a drawn name, so the row starts with it even when the drawn
    // name is empty.
    t.nazwa_re.add({"RU" + name()});
    t.nazwa_mo.add({"MO" + name()});
    t.nazwa_og.add({"EC" + name()});
    t.nazwa_ra.add({name()});
    t.nazwa_gr.add({name()});
    t.nazwa_me.add({name()});
  }
};

// Each of the sixty seeds gets its own temporary directory and session, so no base carries over,
// and SCOPED_TRACE puts the seed into any failure message.
TEST(OddBases, RunEveryOperationToItsEnd) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    qorm::testing::TempDir dir;
    const std::string file = (dir.path() / "out.txt").string();
    // The session's input names an output file inside the temporary directory.
    qorm::testing::TestSession<Session> t("file " + file + "\n");
    Session& s = t.s;
    Odd odd(seed);
    odd.fill(s.store);
    // The askable list found here is what the next call records; the calls run in this fixed order
    // on one session.
    const Strings askable = wyznacz_warunki_dopytywalne(s);
    pamietaj_liste_dopytywalnych(s, askable);
    wyznacz_i_pamietaj_argumenty_modeli(s);
    wyznacz_i_pamietaj_wnioski_modeli(s);
    wyznacz_i_pamietaj_warunki_stosowania_modeli(s);
    wyznacz_i_pamietaj_wyniki_modeli(s);
    redukuj_warunki_dopytywalne(s);
    wyznacz_dopytywalne_zmienne(s);
    wyznacz_warunki_i_argumenty_dopytywalne(s);
    zachowaj(s);
    // Options 2 and 3 run one after the other on the same base.
    for (int option : {2, 3}) dzialanie_w_bazie_modeli(s, option);
    dzialanie_w_bazie_regul(s, 2);
    dzialanie_w_bazie_rad(s, kAdviceFileList);
    dzialanie_w_bazie_grafiki(s, kPictureFileList);
    dzialanie_w_bazie_melodii(s, kSoundFileList);
    for (const facts::attachment& g : s.store.graphics.rows()) nazwa_pelna_grafiki(s, g.file);
    wnioski_modeli_a_wnioski_regul(s);
    testowanie_dopytywalnosci_argumentow(s);
    testowanie_dopytywalnosci_faktow(s);
    // Apart from a non-empty transcript, the test only requires that every call returns.
    EXPECT_FALSE(t.transcript().empty());
  }
}

}  // namespace
}  // namespace qorm::store
