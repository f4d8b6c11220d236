// Model application: the value of every variable a model needs, from a number, an earlier value,
// the user, or the arithmetic model that computes it.
#include "explanation/model_application.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "dialogs/value_dialogs.h"
#include "explanation/arithmetic_models.h"
#include "inference/chaining_state.h"
#include "inference/go_ahead.h"
#include "inference/listings.h"
#include "inference/model_arithmetic.h"
#include "inference/model_blocking.h"
#include "inference/nesting.h"
#include "inference/relations.h"
#include "store/real_reading.h"
#include "store/report.h"

namespace qorm::explanation {
namespace {

// The variables whose value is being computed, outermost first, so that a model base in which a
// variable needs itself gives no value instead of recursing without end; and whether the
// evaluation has changed the consultation so far.
struct InProgress {
  std::vector<std::string> chain;
  std::unordered_set<std::string> names;
  bool acted = false;

  void enter(const std::string& v) {
    chain.push_back(v);
    names.insert(v);
  }
  void leave() {
    names.erase(chain.back());
    chain.pop_back();
  }
  // The variables from v's first evaluation to v needed again.
  std::vector<std::string> cycle_to(const std::string& v) const {
    std::vector<std::string> cycle(std::find(chain.begin(), chain.end(), v), chain.end());
    cycle.push_back(v);
    return cycle;
  }
};

std::optional<double> value_of(Session& s, const std::string& v, InProgress& busy);

std::optional<inference::Reals> values_of(Session& s, const facts::Strings& names,
                                          inference::Reals acc, InProgress& busy) {
  for (const std::string& name : names) {
    const std::optional<double> value = value_of(s, name, busy);
    if (!value) return std::nullopt;
    acc.insert(acc.begin(), *value);
  }
  return acc;
}

template <class Model>
bool has_result(store::ModelTable<Model>& models, const std::string& v) {
  return models.first_with(v) != nullptr;
}

bool is_model_result(Session& s, const std::string& v) {
  return has_result(s.store.model_b, v) || has_result(s.store.model_e, v) ||
         has_result(s.store.model_lin, v) || has_result(s.store.model_poly, v);
}

const facts::zmienna_ustalona* fixed(Session& s, const std::string& v) {
  return inference::fixed_value(s, v);
}

void fix(Session& s, const std::string& v, double value, InProgress& busy) {
  s.inference.zmienna_ustalona.add({v, value});
  busy.acted = true;
}

// The go-ahead condition of a model holds; asking it, or chaining backward for it, is an act.
bool go_ahead(Session& s, const std::string& g, InProgress& busy) {
  const inference::GoAhead judged = inference::judge_go_ahead(s, g);
  busy.acted = busy.acted || judged.acted;
  return judged.holds;
}

bool applied(Session& s, int no) { return s.inference.model_stosowany.first_with(no) != nullptr; }

// The question "Argument value" for a variable that nothing else can give, asked until the answer
// is a finite number: a value that no model can compute with is refused like a typing slip.
double ask_value(Session& s, const std::string& v, InProgress& busy) {
  store::pisz(s, "Declare value of argument:");
  store::pisz(s, v);
  store::piszcr(s);
  for (;;) {
    // A name left by a dialog closed without "&OK" would otherwise be the one shown.
    s.dialogs.dane_arg_nazwa.clear();
    s.dialogs.dane_arg_nazwa.add({v});
    dialogs::dlg_okresl_wartosc_argumentu_Create(s);
    std::optional<std::string> typed;
    if (const facts::Str* answer = s.dialogs.dane_arg_wartosc.first()) typed = answer->value;
    s.dialogs.dane_arg_nazwa.clear();
    s.dialogs.dane_arg_wartosc.clear();
    const std::optional<double> value = typed ? store::read_real(*typed) : std::nullopt;
    if (!value || !std::isfinite(*value)) {
      dialogs::note_no_number(s, v, typed);
      continue;
    }
    store::pisz(s, v);
    store::pisz(s, "=");
    store::piszreal(s, *value);
    store::piszcr(s);
    store::piszcr(s);
    fix(s, v, *value, busy);
    s.dialogs.dane_str.add({v + "=" + *typed});
    return *value;
  }
}

// How each kind of model is applied: its preconditions, its value, its explanation.
struct BasicKind {
  using Model = facts::model_b;
  static bool eligible(const Model& m) {
    return store::reads_as(m.cf, 1) && !inference::is_basic_relation(m.op);
  }
  static std::optional<double> compute(Session& s, const Model& m, InProgress& busy) {
    const std::optional<double> x = value_of(s, m.arg1, busy);
    if (!x) return std::nullopt;
    const std::optional<double> y = value_of(s, m.arg2, busy);
    if (!y) return std::nullopt;
    return inference::wykonaj(s, *x, *y, m.op);
  }
  static constexpr bool kLineEnd = false;
  static bool explain(Session& s, int no, const std::string& v, double value) {
    return explanation::wyjasnienie_model_matematyczny(s, no, v, value);
  }
};

struct ExtendedKind {
  using Model = facts::model_e;
  static bool eligible(const Model& m) {
    return store::reads_as(m.cf, 1) && !inference::is_extended_relation(m.op);
  }
  static std::optional<double> compute(Session& s, const Model& m, InProgress& busy) {
    const std::optional<inference::Reals> values = values_of(s, m.args, {}, busy);
    if (!values) return std::nullopt;
    return inference::wykonaj_r(*values, m.op);
  }
  static constexpr bool kLineEnd = true;
  static bool explain(Session& s, int no, const std::string& v, double value) {
    return explanation::wyjasnienie_model_matematyczny_2(s, no, v, value);
  }
};

// A linear or polynomial model without terms computes nothing: its explanation cannot be
// written, and one shown and then failed would be shown again at every later look at its result.
struct LinearKind {
  using Model = facts::model_lin;
  static bool eligible(const Model& m) { return !m.coefficients.empty(); }
  static std::optional<double> compute(Session& s, const Model& m, InProgress& busy) {
    const std::optional<inference::Reals> coefficients = values_of(s, m.coefficients, {}, busy);
    if (!coefficients) return std::nullopt;
    const std::optional<inference::Reals> values = values_of(s, m.variables, {}, busy);
    if (!values) return std::nullopt;
    return inference::wykonaj_liniowy(0.0, *coefficients, *values);
  }
  static constexpr bool kLineEnd = true;
  static bool explain(Session& s, int no, const std::string& v, double value) {
    return explanation::wyjasnienie_model_matematyczny_liniowy(s, no, v, value);
  }
};

struct PolynomialKind {
  using Model = facts::model_poly;
  static bool eligible(const Model& m) { return !m.coefficients.empty(); }
  static std::optional<double> compute(Session& s, const Model& m, InProgress& busy) {
    const std::optional<inference::Reals> coefficients = values_of(s, m.coefficients, {}, busy);
    if (!coefficients) return std::nullopt;
    const std::optional<double> x = value_of(s, m.variable, busy);
    if (!x) return std::nullopt;
    return inference::wykonaj_wielomianowy(0.0, *x, inference::odwracanie_r(*coefficients),
                                           m.powers);
  }
  static constexpr bool kLineEnd = true;
  static bool explain(Session& s, int no, const std::string& v, double value) {
    return explanation::wyjasnienie_model_matematyczny_wielomianowy(s, no, v, value);
  }
};

template <class Kind>
store::ModelTable<typename Kind::Model>& table_of(Session& s) {
  if constexpr (std::is_same_v<Kind, BasicKind>) return s.store.model_b;
  if constexpr (std::is_same_v<Kind, ExtendedKind>) return s.store.model_e;
  if constexpr (std::is_same_v<Kind, LinearKind>) return s.store.model_lin;
  if constexpr (std::is_same_v<Kind, PolynomialKind>) return s.store.model_poly;
}

// The models of v of one kind, in table order, copied: applying one may change the tables.
template <class Kind>
std::vector<typename Kind::Model> candidates(Session& s, const std::string& v) {
  return table_of<Kind>(s).rows_with(v);
}

// The first model of the kind for which every step succeeds is applied, explained and recorded.
template <class Kind>
std::optional<double> apply(Session& s, const std::string& v, InProgress& busy) {
  for (const typename Kind::Model& m : candidates<Kind>(s, v)) {
    if (!Kind::eligible(m) || !go_ahead(s, m.go_ahead, busy)) continue;
    if (fixed(s, v) || applied(s, m.no)) continue;
    const std::optional<double> value = Kind::compute(s, m, busy);
    if (!value) continue;
    // From here on the model is explained, whether or not it is then applied.
    busy.acted = true;
    if (Kind::kLineEnd) store::piszcr(s);
    inference::przedstawienie_zmiennych(s);
    if (!Kind::explain(s, m.no, v, *value)) continue;
    s.inference.model_stosowany.add({m.no});
    fix(s, v, *value, busy);
    return value;
  }
  return std::nullopt;
}

// Two facts of one model: equal in every field but the display semaphore and the CF text.
bool same_model(const facts::model_b& a, const facts::model_b& b) {
  return std::tie(a.no, a.go_ahead, a.result, a.arg1, a.op, a.arg2) ==
         std::tie(b.no, b.go_ahead, b.result, b.arg1, b.op, b.arg2);
}
bool same_model(const facts::model_e& a, const facts::model_e& b) {
  return std::tie(a.no, a.go_ahead, a.result, a.op, a.args) ==
         std::tie(b.no, b.go_ahead, b.result, b.op, b.args);
}
bool same_model(const facts::model_lin& a, const facts::model_lin& b) {
  return std::tie(a.no, a.go_ahead, a.result, a.coefficients, a.variables) ==
         std::tie(b.no, b.go_ahead, b.result, b.coefficients, b.variables);
}
bool same_model(const facts::model_poly& a, const facts::model_poly& b) {
  return std::tie(a.no, a.go_ahead, a.result, a.variable, a.coefficients, a.powers) ==
         std::tie(b.no, b.go_ahead, b.result, b.variable, b.coefficients, b.powers);
}

template <class Kind>
bool remove_model(Session& s, const typename Kind::Model& m) {
  using Model = typename Kind::Model;
  return table_of<Kind>(s).remove_first([&](const Model& other) { return same_model(other, m); });
}

// The models that compute values: relational ones are never applied or blocked here.
template <class Model>
bool computes(const Model& m) {
  if constexpr (std::is_same_v<Model, facts::model_b>) return !inference::is_basic_relation(m.op);
  if constexpr (std::is_same_v<Model, facts::model_e>)
    return !inference::is_extended_relation(m.op);
  return true;
}

// Removes and reports the first singular model of the kind whose go-ahead condition does not
// hold; true when it did, which ends the search for v without a value.
template <class Kind>
bool block(Session& s, const std::string& v, InProgress& busy) {
  using Model = typename Kind::Model;
  for (const Model& m : candidates<Kind>(s, v)) {
    if (!computes(m) || go_ahead(s, m.go_ahead, busy) || inne_warunki_stosowania_modelu(s, v))
      continue;
    busy.acted = true;
    remove_model<Kind>(s, m);
    blokowanie_modelu_arytmetycznego(s, m.no, v);
    return true;
  }
  return false;
}

std::optional<double> value_of(Session& s, const std::string& v, InProgress& busy) {
  const bool result = is_model_result(s, v);
  const facts::zmienna_ustalona* known = fixed(s, v);
  if (!result && known == nullptr) {
    if (const std::optional<double> number = store::read_real(v)) {
      fix(s, v, *number, busy);
      return number;
    }
    return ask_value(s, v, busy);
  }
  if (known != nullptr) return known->value;
  // The messages on a cycle and on the nesting limit are no act: each is written once, and an
  // evaluation that meets the same cycle again comes out the same.
  if (busy.names.count(v) > 0) {
    inference::report_cycle(s, inference::Evaluated::Argument, busy.cycle_to(v));
    return std::nullopt;
  }
  return inference::nested(s, inference::Evaluated::Argument, v, [&] {
    busy.enter(v);
    std::optional<double> value;
    if (!(value = apply<BasicKind>(s, v, busy)) && !block<BasicKind>(s, v, busy) &&
        !(value = apply<ExtendedKind>(s, v, busy)) && !block<ExtendedKind>(s, v, busy) &&
        !(value = apply<LinearKind>(s, v, busy)) && !block<LinearKind>(s, v, busy) &&
        !(value = apply<PolynomialKind>(s, v, busy)))
      block<PolynomialKind>(s, v, busy);
    busy.leave();
    return value;
  });
}

}  // namespace

std::optional<double> oblicz(Session& s, const std::string& v) {
  bool acted = false;
  return oblicz(s, v, acted);
}

std::optional<inference::Reals> wyznacz_liste(Session& s, const facts::Strings& names,
                                              const inference::Reals& acc) {
  bool acted = false;
  return wyznacz_liste(s, names, acted, acc);
}

std::optional<double> oblicz(Session& s, const std::string& v, bool& acted) {
  InProgress busy;
  const std::optional<double> value = value_of(s, v, busy);
  acted = acted || busy.acted;
  return value;
}

std::optional<inference::Reals> wyznacz_liste(Session& s, const facts::Strings& names, bool& acted,
                                              const inference::Reals& acc) {
  InProgress busy;
  std::optional<inference::Reals> values = values_of(s, names, acc, busy);
  acted = acted || busy.acted;
  return values;
}

namespace {

template <class Kind>
std::optional<double> value_of_model(Session& s, const typename Kind::Model& m) {
  InProgress busy;
  busy.enter(m.result);
  return Kind::compute(s, m, busy);
}

}  // namespace

std::optional<double> model_value(Session& s, const facts::model_b& m) {
  return value_of_model<BasicKind>(s, m);
}
std::optional<double> model_value(Session& s, const facts::model_e& m) {
  return value_of_model<ExtendedKind>(s, m);
}
std::optional<double> model_value(Session& s, const facts::model_lin& m) {
  return value_of_model<LinearKind>(s, m);
}
std::optional<double> model_value(Session& s, const facts::model_poly& m) {
  return value_of_model<PolynomialKind>(s, m);
}

bool remove_model_fact(Session& s, const facts::model_b& m) {
  return remove_model<BasicKind>(s, m);
}
bool remove_model_fact(Session& s, const facts::model_e& m) {
  return remove_model<ExtendedKind>(s, m);
}
bool remove_model_fact(Session& s, const facts::model_lin& m) {
  return remove_model<LinearKind>(s, m);
}
bool remove_model_fact(Session& s, const facts::model_poly& m) {
  return remove_model<PolynomialKind>(s, m);
}

}  // namespace qorm::explanation
