// The preliminary explanations of basic and extended relational models whose relation fails.
#include "explanation/relation_not_resolved.h"

#include "explanation/negated_relation.h"
#include "explanation/relational_lookup.h"
#include "inference/explanation_output.h"
#include "inference/model_arithmetic.h"
#include "inference/relations.h"
#include "store/lists.h"

namespace qorm::explanation {
namespace {

// Kept apart from its look-alikes: their lines differ in spacing, indents and order.

bool explain_basic(Session& s, const facts::model_b& m, double v1, double v2) {
  const std::string& rel = m.op;
  if (!write_lines(
          s, {{"The basic relational model ", m.no, " is resolved. "},
              {"The model states: for  the resolved go_ahead_condition: "},
              {"    ", m.go_ahead},
              {"and the resolved relation:"},
              {"    ", m.arg1, " ", rel, " ", m.arg2},
              {"the conclusion: "},
              {"    ", m.result},
              {"follows with CF = ", m.cf},
              {"For available data the relation ", m.no},
              {"    ", v1, " ", rel, " ", v2, " "},
              {"is not resolved. Therefore determine the certainty factor for the negated "
               "conclusion "}}))
    return false;
  const std::string negated = store::negacja(m.result);
  if (!write_lines(s, {{"    ", negated}, {"in the negated relation:"}})) return false;
  const std::optional<std::string> opposite = inference::relacja_przeciwna(rel);
  if (!opposite) return false;
  const std::string no = std::to_string(m.no);
  return show_negated_relation(s,
                               {"The basic relational model " + no + " is resolved.",
                                "The model states:  for  the resolved go_ahead_condition",
                                "    " + m.go_ahead,
                                "and the resolved relation: ",
                                "    " + m.arg1 + " " + rel + " " + m.arg2,
                                "follows with CF = " + m.cf,
                                "    " + m.result,
                                "For available data  the relation " + no,
                                "    " + inference::sprv(v1) + " " + rel + " " + inference::sprv(v2),
                                "is not resolved. Therefore determine",
                                "the certainty factor for the negated conclusion ",
                                "    " + negated,
                                "in the negated relation:"},
                               m.arg1, *opposite, m.arg2, v1, v2);
}

bool explain_extended(Session& s, const facts::model_e& m, double v1, double v2, double v3,
                      const std::function<bool()>& go_on) {
  const auto sides = inference::wyznacz_parametry_relacji(m.op);
  if (!sides) return false;
  const auto& [l, r] = *sides;
  const auto& a = m.args;
  if (!write_lines(
          s, {{"The extended relational model ", m.no, " is resolved. "},
              {"The model states: for  the resolved go_ahead_condition"},
              {"    ", m.go_ahead},
              {"and the resolved relation:"},
              {a[0], " ", l, " ", a[1], " ", r, " ", a[2]},
              {"the conclusion: "},
              {"     ", m.result},
              {"follows with CF = ", m.cf},
              {"For available data the relation ", m.no},
              {"    ", v1, " ", l, " ", v2, " ", r, " ", v3},
              {"is not resolved. Therefore determine the certainty factor for the negated "
               "conclusion "}}))
    return false;
  const std::string negated = store::negacja(m.result);
  if (!write_lines(s, {{"   ", negated}, {"in the negated relation:"}})) return false;
  const std::string no = std::to_string(m.no);
  return show_violated_bound(
      s, m, v1, v2, v3,
      {"The extended relational model " + no + " is resolved.",
       "The model states:  for  the resolved go_ahead_condition",
       "    " + m.go_ahead,
       "and the resolved relation: ",
       "    " + a[0] + " " + l + " " + a[1] + " " + r + " " + a[2],
       "the conclusion: ",
       "    " + m.result,
       "follows with CF = " + m.cf,
       "For available data  the relation " + no,
       "    " + inference::sprv(v1) + "  " + l + "  " + inference::sprv(v2) + "  " + r + "  " +
           inference::sprv(v3),
       "is not resolved. Therefore determine the certainty factor for the negated conclusion",
       "    " + negated,
       "in the negated relation:"},
      go_on);
}

}  // namespace

bool wyjasnienie_negatywne_model_relacyjny(Session& s, int no, const std::string& conclusion,
                                           double v1, const std::string& relation, double v2) {
  const auto m = basic_model(s, no, relation,
                             [&](const facts::model_b& r) { return r.result == conclusion; });
  return m && explain_basic(s, *m, v1, v2);
}

bool wyjasnienie_negatywne_model_relacyjny_r(Session& s, int no, const std::string& conclusion,
                                             const std::string& relation, double v1, double v2,
                                             double v3, const std::function<bool()>& go_on) {
  const auto m = extended_model(s, no, relation,
                                [&](const facts::model_e& r) { return r.result == conclusion; });
  return m && explain_extended(s, *m, v1, v2, v3, go_on);
}

}  // namespace qorm::explanation
