// Go-ahead conditions of models: judged during a consultation, and checked when a model base loads.
#pragma once

#include <string>

#include "inference/session.h"

namespace qorm::inference {

// The go-ahead condition g holds: "No condition"; or its CF, asked when it is askable and has
// none yet, is above 0; or, in a backward consultation, its CF evaluated by backward chaining is.
bool sprawdz(Session& s, const std::string& g);

// The same judgement, and whether making it asked the user or chained backward: a judgement that
// only looked up a recorded CF comes out the same until that CF is recorded.
struct GoAhead {
  bool holds = false;
  bool acted = false;
};
GoAhead judge_go_ahead(Session& s, const std::string& g);

// At model-base loading: blocks the first model, of the basic, extended, linear and polynomial
// ones in this order, that has a go-ahead condition while no model of its result has another;
// fails then. One check per kind.
bool sprawdz_warunki_startowe_modeli(Session& s);
bool sprawdz_warunki_startowe_modeli_podstawowych(Session& s);
bool sprawdz_warunki_startowe_modeli_rozwinietych(Session& s);
bool sprawdz_warunki_startowe_modeli_liniowych(Session& s);
bool sprawdz_warunki_startowe_modeli_wielomianowych(Session& s);

}  // namespace qorm::inference
