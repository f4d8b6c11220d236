// Queries on the state of a consultation and on the loaded bases, and the clearing of that state.
#include "inference/chaining_state.h"

#include "inference/read_recorder.h"
#include "inference/relations.h"
#include "store/rule_names.h"

namespace qorm::inference {
namespace {

// An empty string stands for an empty table, so each jest_baza_ function returns it when no base
// of that kind is loaded.
std::string first_name(const FactTable<facts::Str>& table) {
  const facts::Str* row = table.first();
  return row ? row->value : std::string();
}

}  // namespace

// An attached recorder notes the name before the lookup, even when no row is found. Only the first
// row of the name gives the CF.
std::optional<double> resultant(Session& s, const std::string& name) {
  if (s.inference.recorder != nullptr) s.inference.recorder->note(name);
  const facts::wypadkowa_prbd* row = s.inference.wypadkowa_prbd.first_with(name);
  if (row == nullptr) return std::nullopt;
  return row->cf;
}

std::optional<double> resultant(Session& s, NameId name) {
  // The recorder gets the name the table holds for this number.
  if (s.inference.recorder != nullptr)
    s.inference.recorder->note(s.inference.wypadkowa_prbd.name(name));
  const double* cf = s.inference.wypadkowa_prbd.first_cf(name);
  if (cf == nullptr) return std::nullopt;
  return *cf;
}

// Noted the same way as in resultant. The pointer is to the name's first row, or null when it has
// none.
const facts::zmienna_ustalona* fixed_value(Session& s, const std::string& name) {
  if (s.inference.recorder != nullptr) s.inference.recorder->note(name);
  return s.inference.zmienna_ustalona.first_with(name);
}

// True when any row of the name, not only the first, holds exactly this CF.
bool has_entry(Session& s, const std::string& name, double cf) {
  return s.inference.wypadkowa_prbd.contains_with(
      name, [&](const facts::wypadkowa_prbd& r) { return r.cf == cf; });
}

// Always adds a row at the end and replaces none, so a later append for a known name does not
// change what resultant reads.
void append(Session& s, const std::string& name, double cf) {
  s.inference.wypadkowa_prbd.add(facts::wypadkowa_prbd{name, cf});
}

// True only when some level entry equals this one fixed text; any other entry leaves it false.
bool high_detail(const Session& s) {
  return s.dialogs.szczegolowosc.contains([](const facts::Str& level) {
    return level.value ==
           "du\xBF"
           "a";
  });
}

bool jest_fakt(const Session& s) { return !s.store.fact.empty(); }
bool jest_m_fakt(const Session& s) { return !s.store.m_fact.empty(); }
bool jest_argument_znany(const Session& s) { return !s.store.argument_known.empty(); }

std::string jest_baza_mo(const Session& s) { return first_name(s.store.nazwa_mo); }
std::string jest_baza_og(const Session& s) { return first_name(s.store.nazwa_og); }
std::string jest_baza_op(const Session& s) { return first_name(s.store.nazwa_op); }
std::string jest_baza_ra(const Session& s) { return first_name(s.store.nazwa_ra); }
std::string jest_baza_gr(const Session& s) { return first_name(s.store.nazwa_gr); }
std::string jest_baza_me(const Session& s) { return first_name(s.store.nazwa_me); }

std::optional<int> jest_model_relacyjny(const Session& s, const std::string& conclusion) {
  // Basic models are searched before extended ones. The first model with this conclusion and a
  // relation operator of its own kind gives its number.
  if (const facts::model_b* m = s.store.model_b.first([&](const facts::model_b& m) {
        return m.result == conclusion && is_basic_relation(m.op);
      }))
    return m->no;
  if (const facts::model_e* m = s.store.model_e.first([&](const facts::model_e& m) {
        return m.result == conclusion && is_extended_relation(m.op);
      }))
    return m->no;
  return std::nullopt;
}

std::optional<facts::Strings> ogolna_lista_dopytywalnych(const Session& s) {
  // The joint list takes precedence over lista_warunkow_dopytywalnych; with neither present there
  // is no list.
  if (const facts::StrList* joint = s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.first())
    return joint->items;
  if (const facts::StrList* own = s.store.lista_warunkow_dopytywalnych.first()) return own->items;
  return std::nullopt;
}

// Only a constraint of exactly two members counts; one or three members do not.
bool ograniczenie_dychotomiczne(const facts::Strings& members) { return members.size() == 2; }

DeclaredMembers wyznacz_zadeklarowane_p(Session& s, const facts::Strings& members) {
  auto& scratch = s.inference.zadeklarowane_wykluczajace_p;
  // Each uncertain constraint whose member list equals members exactly, in the same order, adds
  // every row of every member. A member with several rows therefore appears several times.
  s.store.constraint_u.walk([&](const facts::constraint_u& c) {
    if (c.conditions != members) return;
    for (const std::string& m : members)
      for (const facts::wypadkowa_prbd& r : s.inference.wypadkowa_prbd.rows_with(m))
        scratch.add(facts::zadeklarowane_wykluczajace_p{r.name, r.cf});
  });
  DeclaredMembers out;
  scratch.walk([&](const facts::zadeklarowane_wykluczajace_p& r) {
    out.names.push_back(r.condition);
    out.cfs.push_back(r.cf);
  });
  // The scratch table is emptied after copying, so each call starts from nothing.
  scratch.clear();
  return out;
}

void kasowanie_listy_bez_warunku(Session& s) { s.inference.lista_bez_warunku.clear(); }

// prbd and dysjunkt are always cleared together.
void kasowanie_prbd(Session& s) {
  s.inference.prbd.clear();
  s.inference.dysjunkt.clear();
}

void kasowanie_wypadkowa_prbd(Session& s) {
  // The names of the rule base as the load numbered them, when they are still those of the rule
  // table: a consultation then numbers only the names the rules do not have.
  std::shared_ptr<const store::RuleNames> rule_names = s.store.rule_names;
  // The rule table's change count must match the one the names were built from. Otherwise the
  // names are dropped and the cleared table is given none.
  if (rule_names != nullptr && rule_names->built_from != s.store.rule.changes())
    rule_names = nullptr;
  s.inference.wypadkowa_prbd.clear(std::move(rule_names));
}

void kasowanie_model_stosowany(Session& s) { s.inference.model_stosowany.clear(); }
void kasowanie_zmienna_ustalona(Session& s) { s.inference.zmienna_ustalona.clear(); }

void kasowanie_blad_wykluczajacych(Session& s) { s.inference.blad_wykluczajacych.clear(); }
void kasowanie_etykiety(Session& s) { s.inference.etykieta.clear(); }
void kasowanie_regula_zastosowana(Session& s) { s.inference.regula_zastosowana.clear(); }
void kasowanie_zadeklarowane_wykluczajace_p(Session& s) {
  s.inference.zadeklarowane_wykluczajace_p.clear();
}

}  // namespace qorm::inference
